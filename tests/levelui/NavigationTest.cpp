/*
 * Checks the ways out of a level: the pause drawer with its map, skip and time jump buttons, a
 * bridge, Next after the last location, and Replay without modes. The tests enter a location,
 * press a button and wait for the scene that should follow, then compare the route step, the stars
 * and the payment that were stored.
 */
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

class LevelNavigation : public LevelUiTest {
protected:
    void Pause() {
        Tap("MenuButton");
        Wait(0.5f);
    }

    void OpenDrawer() {
        // The first tap pauses the game and the second, on the same button, slides the drawer out,
        // so the pause has to settle in between.
        Pause();
        Tap("MenuButton");
        Wait(0.6f);
    }
};

TEST_F(LevelNavigation, TheMenuButtonPausesAndThenWorksTheDrawer) {
    Enter("Study");
    EXPECT_FALSE(PointOn(*Named("PopupMenuPanel/Map")));
    OpenDrawer();
    EXPECT_FALSE(Find("SkipLocation") || Find("TimeJump")) << "without stars here the library would stay shut";
    EXPECT_TRUE(HelpFunctions::isGamePaused());
    EXPECT_FALSE(PointOn(*Named("HintButton")));
    // The window changes shape while the drawer is open, and its buttons must still be within
    // reach afterwards.
    Resize({900, 700});
    Wait(0.2f);
    EXPECT_TRUE(PointOn(*Named("PopupMenuPanel/Map")));

    Tap("Resume");
    Wait(0.6f);
    EXPECT_FALSE(HelpFunctions::isGamePaused());
    EXPECT_FALSE(PointOn(*Named("PopupMenuPanel/Map")));

    Focus(false);
    Focus(true);
    EXPECT_EQ(OpenDialog(), "PausePanel");
    Wait(0.5f);
    Tap("PauseMap");
    WaitUntil(menuSceneName);
}

TEST_F(LevelNavigation, SkippingTheGateOpensTheYardAndSkippingItAgainChangesNothing) {
    Enter("MansionGate");
    // The first round skips the gate while it is the current step. In the second the route has
    // moved on, so no time jump is offered and the map pointer must stay at MansionYard.
    for (const bool onRoute : {true, false}) {
        if (!onRoute) Reenter("MansionGate");
        EXPECT_EQ(static_cast<bool>(Find("TimeJump")), onRoute);
        Pause();
        Tap("SkipLocation");
        WaitUntil(menuSceneName);
        EXPECT_EQ(App().GetMapPointerLocation(), "MansionYard");
        EXPECT_EQ(HelpFunctions::GetStarsForLevel("MansionGate"), 0);
        EXPECT_TRUE(HelpFunctions::IsLocationPaid("MansionYard"));
    }
}

TEST_F(LevelNavigation, TheTimeJumpAdvancesOneStepHoweverOftenItIsPressed) {
    Enter("MansionGate");
    OpenDrawer();
    const Vec2 button = PointOn("TimeJump");
    Tap(button);
    Tap(button);
    // Two taps and this direct call make three requests, yet the pointer may move by just one
    // location.
    Panel().Skip();
    WaitUntil(menuSceneName);
    EXPECT_EQ(App().GetMapPointerLocation(), "MansionYard");
}

TEST_F(LevelNavigation, ABridgeGivesThreeStarsAndNoWinScreen) {
    Enter("MansionGate");
    const int step = App().CurrentStepIndex();
    // EndGame is called directly, because Win would wait 0.6 seconds before the test could look
    // for a win screen.
    Find<EndGame>("GameController")->DialogTrue();
    EXPECT_FALSE(Find("EndScreen"));
    EXPECT_TRUE(WaitFor([] { return HelpFunctions::GetSceneName() != "MansionGate"; }));
    EXPECT_EQ(HelpFunctions::GetStarsForLevel("MansionGate"), 3);
    EXPECT_EQ(App().CurrentStepIndex(), step + 1);
}

TEST_F(LevelNavigation, AfterTheLastLocationNextLeadsToTheFinalStory) {
    Enter("ClockTower");
    Win();
    Panel().InvokeNext();
    WaitUntil(loadScreenSceneName);
}

TEST_F(LevelNavigation, WithoutModesReplayLoadsTheLevelAgain) {
    const Flipped modes(GameSettings::haveModes, false);
    Enter("Study");
    Win();
    Tap("Replay");
    OpenLootboxes();
    // The scene is called Study before and after the reload, so the vanished win screen is what
    // proves that it was loaded again.
    EXPECT_TRUE(WaitFor([] { return !EndScreenController::Instance; }, 3));
    EXPECT_EQ(HelpFunctions::GetSceneName(), "Study");
}

} // namespace
} // namespace fennow
