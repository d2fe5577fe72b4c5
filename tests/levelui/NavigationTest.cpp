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
        Pause();
        Tap("MenuButton");
        Wait(0.6f);
    }
};

TEST_F(LevelNavigation, TheMenuButtonPausesAndThenWorksTheDrawer) {
    Enter("Study");
    EXPECT_FALSE(PointOn(*Named("TimeJump")));
    OpenDrawer();
    EXPECT_TRUE(HelpFunctions::isGamePaused());
    EXPECT_FALSE(PointOn(*Named("HintButton")));
    Resize({900, 700});
    Wait(0.2f);
    EXPECT_TRUE(PointOn(*Named("TimeJump")));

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

TEST_F(LevelNavigation, SkippingAdvancesTheRouteOnlyFromItsOwnLocation) {
    Enter("Study");
    const int step = App().CurrentStepIndex();
    for (const auto& [location, advance] : {std::pair{"VillageShop", 0}, {"Study", 1}}) {
        Reenter(location);
        Pause();
        Tap("SkipLocation");
        WaitUntil(menuSceneName);
        EXPECT_EQ(App().CurrentStepIndex(), step + advance) << location;
    }
    EXPECT_EQ(HelpFunctions::GetStarsForLevel("Study"), 0);
    EXPECT_TRUE(HelpFunctions::IsLocationPaid("Library"));
}

TEST_F(LevelNavigation, TheTimeJumpAdvancesOneStepHoweverOftenItIsPressed) {
    Enter("Study");
    const int step = App().CurrentStepIndex();
    OpenDrawer();
    const Vec2 button = PointOn("TimeJump");
    Tap(button);
    Tap(button);
    Panel().Skip();
    WaitUntil(menuSceneName);
    EXPECT_EQ(App().CurrentStepIndex(), step + 1);
}

TEST_F(LevelNavigation, ABridgeGivesThreeStarsAndNoWinScreen) {
    Enter("MansionGate");
    const int step = App().CurrentStepIndex();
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

} // namespace
} // namespace fennow
