/*
 * Answers the two buttons of a dialog that depends on a rewarded video. Cancel closes the dialog;
 * OK logs the press and closes it if a video is loaded, or else shows an error.
 */
#include "levelui/offers/SuggestDialogManager.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/scene/Schema.h"

namespace fennow {

void SuggestDialogManager::Describe(Schema<SuggestDialogManager>& schema) {
    schema.Field("dialogType", &SuggestDialogManager::dialogType);
    schema.Handler("ButtonOkPressed", &SuggestDialogManager::ButtonOkPressed);
    schema.Handler("ButtonCancelPressed", &SuggestDialogManager::ButtonCancelPressed);
}

void SuggestDialogManager::ButtonOkPressed() {
    PlayClick();
    // Logged before the check, so presses without a loaded video are counted too.
    LogEvent("ButtonOkPressed", {{"LevelName", HelpFunctions::GetSceneName()},
                                 {"LevelIndex", HelpFunctions::GetLocationIndex()},
                                 {"DialogueType", EnumName(dialogType)}});
    // Without a video this dialog is not closed here, so the player can try again after the error.
    if (AppController::Instance->adsManager->IsRewardedVideoLoaded())
        KeyInputManager::Instance->DeactivateDialog(Owner(), false);
    else
        AppController::Instance->DisplayDialog(
            "alert_error", "Can't start video... Make sure your network connection is active and try again");
}

void SuggestDialogManager::ButtonCancelPressed() {
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
