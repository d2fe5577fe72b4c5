/*
 * Shows one mode of a location as locked, selected or plain, and loads that location in the mode.
 * CheckModeState and ShowSelected each change one flag, locked or isSelected, and both redraw
 * through ShowPicture, so they may come in either order. The location to load is read from the
 * panel at the tap.
 */
#include "menus/ModeButtonController.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "menus/ChooseModePanel.h"

namespace fennow {

void ModeButtonController::Describe(Schema<ModeButtonController>& schema) {
    schema.Field("gameType", &ModeButtonController::gameType);
    schema.Field("buttonImage", &ModeButtonController::buttonImage);
    schema.Field("selectedSprite", &ModeButtonController::selectedSprite);
    schema.Field("nonselectedSprite", &ModeButtonController::nonselectedSprite);
    schema.Field("lockedSprite", &ModeButtonController::lockedSprite);
    schema.Field("background", &ModeButtonController::background);
    schema.Field("lockPanel", &ModeButtonController::lockPanel);
    schema.Field("lockImage", &ModeButtonController::lockImage);
    schema.Field("x3starsImage", &ModeButtonController::x3starsImage);
}

void ModeButtonController::CheckModeState(const std::string& levelName) {
    if (lockPanel) lockPanel->Hide();
    if (lockImage) lockImage->Hide();
    // FindObject never wears the badge, even in a location that has not been passed.
    x3starsImage->SetShown(gameType != GameType::FindObject &&
                           HelpFunctions::GetPassCountForLevel(levelName, gameType) == 0);
    locked = !ChooseModePanel::IsModeOpen(levelName, gameType);
    ShowPicture();
}

void ModeButtonController::ShowSelected(bool selected) {
    isSelected = selected;
    ShowPicture();
}

void ModeButtonController::ShowPicture() {
    background->SetShown(isSelected);
    // The lock outranks the selection. Without a lockedSprite a locked button looks like an open
    // one, selected or not.
    buttonImage->sprite = locked && lockedSprite ? lockedSprite : isSelected ? selectedSprite : nonselectedSprite;
}

void ModeButtonController::OpenSelectedLevel() {
    PlayClick();
    AppController& app = *AppController::Instance;
    app.gameType = gameType;
    // A load that has failed leaves the player here, and the button must then work again.
    if (loadingInProcess && app.loadSceneInProgress) return;
    loadingInProcess = true;
    const auto panel = Owner()->GetAbove<ChooseModePanel>();
    // currentLevelIndex counts locations from 0 while MoveToLevel takes a scene index: place 2 is
    // scene firstLocationSceneIndex + 2.
    app.MoveToLevel(panel->currentLevelIndex + firstLocationSceneIndex, false, panel->currentLevelName);
}

} // namespace fennow
