/*
 * Opens a dialog with the number of missing stars and closes it at a press, which counts only
 * after a delay of one second.
 */
#include "levelui/endscreen/GetMoreStarsPanel.h"

#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/PanelFadeAnimationScript.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "levelui/endscreen/Stars.h"

namespace fennow {

void GetMoreStarsPanel::Describe(Schema<GetMoreStarsPanel>& schema) {
    schema.Field("starsCountInfoText", &GetMoreStarsPanel::starsCountInfoText);
    schema.Field("firstAchieveInfoText", &GetMoreStarsPanel::firstAchieveInfoText);
}

void GetMoreStarsPanel::StartGetMoreStarsPanel() {
    KeyInputManager::Instance->ActivateDialog(Owner());
    HelpFunctions::PlayDialogAnimation(starsCountInfoText);
    HelpFunctions::PlayDialogAnimation(firstAchieveInfoText);
    starsCountInfoText->GetBelow<Text>()->text = MissingStarsText(HelpFunctions::GetSceneName());
    // Until then OnFrame ignores presses, so the one that led here cannot close the panel at once.
    CallLater(1, [this] { readyToSkip = true; });
}

void GetMoreStarsPanel::OnFrame() {
    if (!readyToSkip || !Controls().WasPressed("Fire1")) return;
    // Cleared first, so one press closes the panel once and the next opening has its own delay.
    readyToSkip = false;
    starsCountInfoText->Get<PanelFadeAnimationScript>()->hidePanel = true;
    firstAchieveInfoText->Get<PanelFadeAnimationScript>()->hidePanel = true;
    KeyInputManager::Instance->DeactivateDialog(Owner(), false);
}

} // namespace fennow
