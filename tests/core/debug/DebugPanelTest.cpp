/*
 * Starts a simulated app again and again and taps through its debug panel, checking who gets the
 * panel, what its console shows and what its buttons change. The development option opens it
 * straight away; without that option a listed device identifier or ten key presses do. The second
 * suite loads one level per round and lets a panel button finish it.
 */
#include "core/debug/DebugManager.h"
#include "core/helpers/Results.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/Text.h"
#include "tests/core/CoreTest.h"

namespace fennow {
namespace {

using namespace testing;

class DebugPanelTest : public CoreTest {
protected:
    ScriptedDevice& Phone() const { return As<ScriptedDevice>(platform.device); }
    static std::string TextOf(const std::string& name) { return Named(name)->GetBelow<Text>()->text; }

    // The option is set before the restart, so that it is in place when the app starts up.
    void OpenPanel() {
        options.development = true;
        Restart();
        Tap("OpenDebug");
    }
};

TEST_F(DebugPanelTest, OnlyAListedDeviceGetsItInAReleaseBuild) {
    Restart();
    Wait(1);
    EXPECT_FALSE(Find("DebugManager"));
    EXPECT_EQ(Saved().GetInt("TD", -1), 0);

    // The identifier has to be set before the restart. With the server's answers held back, there
    // is still no instance after Wait(5), and the button turns up only in the wait that follows.
    Phone().identifier = Deployment::testDeviceIds[3];
    Server().HoldAnswers(true);
    Restart();
    Wait(5);
    EXPECT_FALSE(DebugManager::Instance);
    WaitUntil("OpenDebug", 3);
    Play("tap OpenDebug\ntap ShowInfo\ntap CopyDevice");
    EXPECT_EQ(Phone().clipboard, Phone().identifier);
    Play("tap ShowLog");
    EXPECT_THAT(TextOf("Console"), HasSubstr("Android MD5 ID = " + Phone().identifier));

    Restart();
    Play("tap OpenDebug\ntap ShowInfo");
    EXPECT_EQ(TextOf("DeviceLine"), "Test device");
}

TEST_F(DebugPanelTest, TenQuickBracketsSwitchItOn) {
    Server().HoldAnswers(true);
    Restart();
    // The object can be found by name here while Instance is still null, so the test keeps its own
    // reference.
    const auto panel = Find<DebugManager>("DebugManager");
    for (int press = 0; press < 10; ++press) {
        // Checked before each press: in the last round nine full presses have been made and the
        // panel must still be off. The tenth switches it on.
        EXPECT_FALSE(DebugManager::Instance);
        for (const auto kind : {InputEvent::Kind::KeyDown, InputEvent::Kind::KeyUp}) {
            window.Send({.kind = kind, .key = engine::Key::RightBracket});
            Step();
            panel->ActivateDebugInput();
        }
    }
    EXPECT_TRUE(Find("OpenDebug"));
}

TEST_F(DebugPanelTest, TheConsoleFiltersPausesAndKeepsOnlyTheEnd) {
    OpenPanel();
    // PauseLog is a toggle: the first tap stops the console, so "missed" is never shown, and the
    // second lets it go on. ErrorsOnly lets warnings through but drops "chatter", which is logged
    // as information.
    Play("tap ShowLog\ntap ErrorsOnly\ntap PauseLog");
    LogWarning("missed");
    Play("tap PauseLog");
    LogWarning("trouble");
    LogInfo("chatter");
    Tap("CopyLog");
    EXPECT_THAT(Phone().clipboard, AllOf(StartsWith("*begin log\n"), HasSubstr("\ntrouble"), Not(HasSubstr("missed")),
                                         Not(HasSubstr("chatter"))));

    // In UTF-8 this text is 5001 bytes but 5000 characters. The console must show exactly this, so
    // older lines are pushed out and the limit counts characters; a cut at 5000 bytes would damage
    // the first letter.
    LogWarning("é" + std::string(4999, 'x'));
    EXPECT_EQ(TextOf("Console"), "é" + std::string(4999, 'x'));
}

TEST_F(DebugPanelTest, JumpsToAStepAndReportsIt) {
    OpenPanel();
    Play("tap ShowRoute\ntap ShowInfo\ntap ShowAllItemsMode\ntap AddCoins");
    EXPECT_EQ(Named("JumpList")->ChildCount(), 4);
    Play("tap JumpList/d\nuntil MansionYard\nwait 3");
    EXPECT_EQ(TextOf("StepLine"), "d");
    EXPECT_EQ(TextOf("PassLine"), "Pass: 1");
    EXPECT_TRUE(App().showAllItemsMode);
    EXPECT_EQ(App().CoinsCount(), 100);

    // Closing the panel also folds the route list: after reopening, the button offers to show it
    // again and the list is gone.
    Play("tap CloseDebug\ntap OpenDebug");
    EXPECT_EQ(TextOf("ShowRoute"), "Show Route");
    EXPECT_FALSE(Find("JumpList"));
    Play("tap StopDebugging");
    EXPECT_FALSE(DebugManager::Instance);
}

struct Round {
    const char* location;
    GameType mode;
};

class FindEveryItemTest : public GameTest, public WithParamInterface<Round> {};

TEST_P(FindEveryItemTest, FinishesTheLevel) {
    const auto [location, mode] = GetParam();
    options.development = true;
    Restart();
    // The mode is set before the move, so that the level is entered in it.
    AppController::Instance->gameType = mode;
    AppController::Instance->MoveToLevel(0, false, location);
    WaitUntil(location);
    Wait(2);
    Tap("OpenDebug");
    // Each press finds what the task panel lists, which makes room for more.
    for (int presses = 0; presses < 8 && !Find("EndScreen"); ++presses) Play("tap PickUpAllItems\nwait 4");
    // The loop gives up quietly after eight presses, so a level that was not finished shows up
    // here.
    EXPECT_EQ(HelpFunctions::GetPassCountForLevel(location), 1);
}

// The mode alone names each test. Five rounds share a location, and test names must be unique, so
// a second round with the same mode would clash.
INSTANTIATE_TEST_SUITE_P(EachMode, FindEveryItemTest,
                         Values(Round{"Library", GameType::FindObject}, Round{"Library", GameType::FindObjectByImage},
                                Round{"Library", GameType::Difference}, Round{"Kitchen", GameType::Pair},
                                Round{"Library", GameType::DarkMode}, Round{"Library", GameType::Puzzle}),
                         [](const auto& test) { return EnumName(test.param.mode); });

} // namespace
} // namespace fennow
