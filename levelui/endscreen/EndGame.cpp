/*
 * Watches for the level's end and runs the closing steps once. OnFrame sees that nothing is left
 * to find and starts a routine that locks the screen, lets an open story finish and calls
 * DialogTrue. That records the result and takes one of three ways: the stand, the win screen, or
 * straight on to another scene. The flags stop and levelEnded keep the watch and the recording
 * from happening twice.
 */
#include "levelui/endscreen/EndGame.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Counts.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/LevelExits.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/panel/ExtraHintPanelManager.h"
#include "levelui/panel/GameButtonsPanel.h"

namespace fennow {
namespace {

constexpr float secondsAfterLastItem = 3;
constexpr float secondsAfterStory = 1;
constexpr float secondsAtStand = 2;
constexpr float bridgeStars = 3;

/// A puzzle ends the level by itself.
bool IsEverythingFound() {
    // A mode that is not present has an empty instance and does not count; with none of the three
    // the result is false.
    return (GameLogicFind::Instance && GameLogicFind::Instance->isNullItems) ||
           (GameLogicFindPair::Instance && GameLogicFindPair::Instance->isNullItems) ||
           (GameLogicDifference::Instance && GameLogicDifference::Instance->selectedItemsCount == 0);
}

/// A strip still up when the level ends would wait behind the win screen for play to go on, and show through it.
void PutAwayExtraHint() {
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel();
    if (layout && layout->ExtraHintPanel) layout->ExtraHintPanel->Get<ExtraHintPanelManager>()->ClearExtraHint(true);
}

void CountAchievements() {
    AppController& app = *AppController::Instance;
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running(); mode && mode->countBlackScreen == 0)
        app.SetAchivLevelsWithoutBlackScreen(Stepped(app.AchivLevelsWithoutBlackScreen()));
    if (GameButtonsPanel::Instance && GameButtonsPanel::Instance->countHint == 0)
        app.SetAchivLevelsWithoutHint(Stepped(app.AchivLevelsWithoutHint()));
}

void CrossBridge() {
    AppController& app = *AppController::Instance;
    HelpFunctions::SetStarsForLevel(HelpFunctions::GetSceneName(), bridgeStars);
    app.SetMaxPlayedLevel(Stepped(app.LastPlayedLevel()));

    const bool skipsMap = app.IsSkipMap();
    const bool onRoute = app.CheckOnRoute();
    // A false result from SetCurrentStep leads to the last scene whether or not the map is
    // skipped, as that check comes after it.
    if (onRoute && !app.SetCurrentStep()) return app.MoveToLevel(HelpFunctions::GetSceneCountInGame() - 1);
    if (!skipsMap) return app.MoveToLevel(menuSceneIndex);
    if (onRoute) {
        const std::string next = app.GetLocationOnRoute(true);
        if (app.ShowEndscreen(next)) HelpFunctions::MarkLocationPaid(next);
    }
    app.MoveToLevel(HelpFunctions::GetSceneIndex() + 1, false, app.GetLocationOnRoute());
}

} // namespace

void EndGame::Describe(Schema<EndGame>& schema) {
    schema.Field("dialog", &EndGame::dialog);
    schema.Field("steamDialog", &EndGame::steamDialog);
    schema.Field("stand", &EndGame::stand);
}

void EndGame::OnCreate() {
    if (!steamDialog) steamDialog = dialog;
}

void EndGame::OnFrame() {
    if (stand && atStand && Controls().WasPressed("Fire1")) {
        // Lowered first, so one press leaves the stand once.
        atStand = false;
        stand->Hide();
        OpenWinscreen();
    }
    if (!stop && readyToShowEndscreen && IsEverythingFound()) Start(SheduleOpenWinScreen());
}

Routine EndGame::SheduleOpenWinScreen() {
    stop = true;
    HelpFunctions::LockScreen(true);
    const Ref<Object> story = GameButtonsPanel::Instance->prescriptPanel;
    // Chosen before the wait, because afterwards the story is no longer shown: one second after a
    // story closes, three if none was open.
    const float pause = story && story->IsShown() ? secondsAfterStory : secondsAfterLastItem;
    while (story && story->IsShown()) co_await NextFrame();
    co_await Seconds(pause);
    DialogTrue();
}

void EndGame::DialogTrue() {
    // The first call sets the flag and goes on; later ones return. GiveUp sets it too, so a
    // routine still waiting in its pause records nothing when it gets here.
    if (std::exchange(levelEnded, true)) return;
    HelpFunctions::IgnoreClicking(true);
    PutAwayExtraHint();
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) mode->SavePlayedItemsToPrefs();
    ReportSceneCompleted();
    VraUtils::VraDebugWarning("EndGame: LevelEnded");

    // The stand comes first and postpones the win screen until OnFrame sees a press.
    if (stand && AppController::Instance->FoundStandItem() > 0) {
        Start(EnableSkipStand());
        KeyInputManager::Instance->ActivateDialog(stand);
    } else if (AppController::Instance->ShowEndscreen(HelpFunctions::GetSceneName())) {
        CountAchievements();
        OpenWinscreen();
    } else {
        CrossBridge();
    }
}

Routine EndGame::EnableSkipStand() {
    // Until this pause is over, OnFrame ignores a press at the stand.
    co_await Seconds(secondsAtStand);
    atStand = true;
}

void EndGame::GiveUp() {
    levelEnded = true;
    // Keeps OnFrame from starting the closing routine after this.
    stop = true;
    atStand = false;
    HelpFunctions::LockScreen(true);
    // The win screen and the stand may still be counting what the pass earned.
    for (const Ref<Object>& shown : {dialog, steamDialog, stand})
        if (shown) shown->Hide();
}

void EndGame::OpenWinscreen() {
    // A dialog that is still open goes first, so the win screen becomes the active one.
    KeyInputManager::Instance->CloseActiveDialog(true);
    KeyInputManager::Instance->ActivateDialog(dialog);
    if (EndScreenController::Instance) EndScreenController::Instance->ScoreAndStarsCalculation();

    AppController& app = *AppController::Instance;
    app.SetPlayedLevelsRateCount(Stepped(app.PlayedLevelsRateCount()));
    app.CheckRateDialog();
}

} // namespace fennow
