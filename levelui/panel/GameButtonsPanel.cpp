/*
 * Sets up the level's button panel and answers the engine's calls at creation, start, loss of
 * focus and quitting. OnCreate publishes the panel through Instance, which the drawer's code
 * reads, and subscribes to screen size changes so that lassos are centred on their targets again.
 * OnStart stores the level type, and the hint, picture hint and scrolling code later branch on
 * that stored value instead of working it out anew.
 */
#include "levelui/panel/GameButtonsPanel.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicController.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "levelui/tutorials/HintInfoManager.h"

namespace fennow {
namespace {

using GameSettings::LevelType;

// Asks the running mode first and the scene's name last. With neither a pairs mode nor a
// GameLogicController, the name alone decides.
LevelType RunningLevelType() {
    // A location of the pairs kind is played as pairs under the game type of the plain search.
    if (GameLogicFindPair::Instance) return LevelType::FindPair;
    // Has to come before the switch, which dereferences the controller.
    if (!GameLogicController::Instance)
        return AppController::Instance->GetLevelTypeByLevelName(HelpFunctions::GetSceneName());
    switch (GameLogicController::Instance->currentGameType) {
    case GameType::Difference: return LevelType::Difference;
    case GameType::Pair: return LevelType::FindPair;
    case GameType::Puzzle: return LevelType::Puzzle;
    // A game type not named above counts as Find, so HintButton takes its hint from ChooseFindHint
    // there.
    default: return LevelType::Find;
    }
}

} // namespace

void GameButtonsPanel::Describe(Schema<GameButtonsPanel>& schema) {
    schema.Field("prefabOval", &GameButtonsPanel::prefabOval);
    schema.Field("drawer", &GameButtonsPanel::drawer);
    schema.Field("photoHintBG", &GameButtonsPanel::photoHintBG);
    schema.Field("photoHintImage", &GameButtonsPanel::photoHintImage);
    schema.Field("photoHintName", &GameButtonsPanel::photoHintName);
    schema.Field("pausePanel", &GameButtonsPanel::pausePanel);
    schema.Field("modePanel", &GameButtonsPanel::modePanel);
    schema.Field("skipButton", &GameButtonsPanel::skipButton);
    schema.Field("WallGO", &GameButtonsPanel::WallGO);
    schema.Field("prescriptPanel", &GameButtonsPanel::prescriptPanel);
    schema.Field("hintButton", &GameButtonsPanel::hintButton);
    schema.Field("rewardImage", &GameButtonsPanel::rewardImage);
    schema.Field("timer", &GameButtonsPanel::timer);
    schema.Field("hintButtonEmptySprite", &GameButtonsPanel::hintButtonEmptySprite);
    schema.Field("hintButtonSprite", &GameButtonsPanel::hintButtonSprite);
    schema.Field("drawerOpenMenuSprite", &GameButtonsPanel::drawerOpenMenuSprite);
    schema.Field("drawerClosedMenuSprite", &GameButtonsPanel::drawerClosedMenuSprite);
    schema.Field("activityIndicator", &GameButtonsPanel::activityIndicator);

    schema.Handler("HintButton", &GameButtonsPanel::HintButton);
    schema.Handler("OnButtonClickScope", &GameButtonsPanel::OnButtonClickScope);
    schema.Handler("CloseLight", &GameButtonsPanel::CloseLight);
    schema.Handler("Menu", &GameButtonsPanel::Menu);
    schema.Handler("CloseMenuIfNeeded", &GameButtonsPanel::CloseMenuIfNeeded);
    schema.Handler("OpenPanel", &GameButtonsPanel::OpenPanel);
    schema.Handler("ClosePanel", &GameButtonsPanel::ClosePanel);
    schema.Handler("OpenMainMenu", &GameButtonsPanel::OpenMainMenu);
    schema.Handler("MenuButtonClickAfterLevelEnd", &GameButtonsPanel::MenuButtonClickAfterLevelEnd);
    schema.Handler("Replay", &GameButtonsPanel::Replay);
    schema.Handler("Next", &GameButtonsPanel::Next);
    schema.Handler("Skip", &GameButtonsPanel::Skip);
}

// The "Scope" button goes only if GameLogicFindPair::Instance is already set when this runs; the
// panel does not look again later.
void GameButtonsPanel::OnCreate() {
    Instance = this;
    current = this;
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &GameButtonsPanel::AdjustZooming);
    // Pairs have no picture hint. The button goes now, before the panel is laid out around it.
    if (const Ref<Object> scope = Owner()->FindBelow("Scope"); scope && GameLogicFindPair::Instance) scope->Hide();
}

// hintInfoScript may stay null in a level without "HintInfoPanel"; the code reaches it through
// ShownTutorial, which tests for that.
void GameButtonsPanel::OnStart() {
    if (skipButton) skipButton->SetShown(HelpFunctions::isSkipable());
    hintInfoScript = Find<HintInfoManager>("HintInfoPanel");
    levelType = RunningLevelType();
}

// Losing focus brings up the pause dialog, unless the level has none, another dialog is already
// open or the prescript has not ended. Regaining focus does nothing here, so the dialog stays
// until something else closes it.
void GameButtonsPanel::OnFocus(bool focused) {
    if (!focused && pausePanel && !KeyInputManager::Instance->isDialogOpened() && HelpFunctions::isPrescriptEnd())
        KeyInputManager::Instance->ActivateDialog(pausePanel);
}

void GameButtonsPanel::OnQuit() {
    VraUtils::VraDebugOut("***** GameButtonPanel:OnApplicationQuit");
    StopRoutines();
}

// Gives null both for a missing panel and for a hidden one, so callers need a single test. Call it
// at the moment of use instead of keeping the result, since the panel can be hidden while the
// level runs.
Ref<HintInfoManager> GameButtonsPanel::ShownTutorial() const {
    return hintInfoScript && hintInfoScript->Owner()->IsShown() ? hintInfoScript : nullptr;
}

} // namespace fennow
