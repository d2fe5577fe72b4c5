/*
 * Runs a dialog that asks the player to rate the game. Opening activates it and sets its captions;
 * both buttons close it, but just the rating button can mark the game as rated.
 */
#include "services/RatePanelManager.h"

#include "core/AppController.h"
#include "core/helpers/Shortcuts.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/Captions.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace fennow {

void RatePanelManager::Describe(Schema<RatePanelManager>& schema) {
    schema.Field("TextRate", &RatePanelManager::TextRate);
    schema.Field("ButtonRate", &RatePanelManager::ButtonRate);
    schema.Field("ButtonRateLater", &RatePanelManager::ButtonRateLater);
    schema.Handler("Rate", &RatePanelManager::Rate);
    schema.Handler("CloseDialog", &RatePanelManager::CloseDialog);
}

void RatePanelManager::OpenRateDialog() {
    KeyInputManager::Instance->ActivateDialog(Owner());
    SetupDialog();
}

void RatePanelManager::SetupDialog() const {
    SetCaption(TextRate, "RateText");
    SetCaption(ButtonRate, "YesRate");
    SetCaption(ButtonRateLater, "btnLater");
}

// The rated mark and the event depend on the store link having opened. The dialog closes either
// way, so after a failure the player still counts as not having rated.
void RatePanelManager::Rate() {
    if (HelpFunctions::OpenStoreLink(HelpFunctions::GetRateURL())) {
        AppController::Instance->SetPlayerRatedGame(1);
        LogEvent("Rate");
    }
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

// Leaves the rated mark as it is.
void RatePanelManager::CloseDialog() {
    LogEvent("RateLater");
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
