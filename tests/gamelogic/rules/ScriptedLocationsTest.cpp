/*
 * Plays three scripted locations as a player would, with taps, drags and bot scripts, and checks
 * that each ends when its conditions are met and not sooner. FindAll works off the item list and
 * TapInto carries a key from the bar to its slot; both use the level that is open, so a test has
 * to enter it first. The tests write no rules of their own, and results are read from the end
 * flag, opacities, stars and the active scene.
 */
#include "core/helpers/Results.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "levelui/endscreen/EndGame.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

class ScriptedLocations : public ScriptedLevelTest {
protected:
    static bool HasEnded() { return Find<EndGame>("GameController")->levelEnded; }

    /// Finds every listed item, in the order of the list but for the one that is kept for the end.
    void FindAll(const std::string& last = "") {
        const GameLogicFind& mode = *GameLogicFind::Instance;
        // The limit of 200 turns makes an item that cannot be tapped fail at the assertion below
        // instead of looping forever.
        for (int turn = 0; turn < 200 && mode.selectedItemsCount > 0; ++turn) {
            // The loop walks a copy because a tap can change activeItems. It stops at the first
            // tap that succeeds, and the item named last is passed over until the count is down to
            // 1.
            for (const Ref<Object>& item : ItemList(mode.activeItems))
                if ((item->Name() != last || mode.selectedItemsCount == 1) && bot::TapInPicture(*this, item)) break;
            Wait(0.25f);
        }
        ASSERT_EQ(mode.selectedItemsCount, 0);
    }

    void TapInto(const std::string& key, const std::string& slot) {
        // The key is looked up below the bar and tapped by its path, so a namesake in the picture
        // is not hit.
        Tap(RepositoryCatcher::Instance->Owner()->FindBelow(key)->Path());
        Wait(0.3f);
        Tap(slot);
        Wait(1);
    }
};

TEST_F(ScriptedLocations, TheGateOpensByTapsAloneAndLeadsOn) {
    touch = true;
    Enter("MansionGate", GameType::FindObject, "3");
    EXPECT_FALSE(PointOn(*Named("gate-key")) || PointOn(*Named("gate-open")));
    for (int time = 0; time < 2; ++time) {
        Tap("flowerpot");
        Wait(1);
    }
    EXPECT_NEAR(Named("flowerpot")->Rect().Position().x, 75, 0.1f) << "it slides only once";
    Tap("gate-key");
    Wait(3);
    EXPECT_TRUE(Find("RepositoryTutorial"));
    TapInto("gate-key", "lock");
    EXPECT_FALSE(Find("RepositoryTutorial"));
    Wait(3);
    EXPECT_EQ(Opacity("gate-closed") + Opacity("lock/gate-key"), 0);
    Tap("gate-open");
    EXPECT_TRUE(WaitFor([] { return Scenes().Active().name != "MansionGate"; }, 5));
    EXPECT_EQ(HelpFunctions::GetStarsForLevel("MansionGate"), 3);
}

TEST_F(ScriptedLocations, TheGateKeyIsDraggedIntoTheLock) {
    Enter("MansionGate", GameType::FindObject, "3");
    Play("tap flowerpot\nwait 1\ntap gate-key\nwait 3");
    // The drag starts at the centre of the bar and so relies on the key, the one thing collected,
    // lying there.
    Drag(Centre("RepositoryPanel"), Centre("lock"));
    Wait(4);
    Tap("gate-open");
    EXPECT_TRUE(WaitFor([] { return Scenes().Active().name != "MansionGate"; }, 5));
}

TEST_F(ScriptedLocations, TheGateCanBeReplayedAfterAnyMode) {
    Restart();
    for (const GameType mode :
         {GameType::FindObjectByImage, GameType::Difference, GameType::DarkMode, GameType::Puzzle}) {
        Reenter("MansionGate", mode);
        EXPECT_NO_THROW(Play("solve\nwait 1")) << static_cast<int>(mode);
    }
}

TEST_F(ScriptedLocations, TheWorkshopWaitsForItsWheels) {
    Enter("Workshop", GameType::FindObject, "12");
    FindAll("heart-wheel");
    Wait(10);
    for (const std::string name : {"star", "moon", "sun", "heart"}) {
        // The list is already done, so this shows before each wheel, the fourth included, that a
        // missing wheel keeps the level open.
        EXPECT_FALSE(HasEnded());
        TapInto(name + "-wheel", "slot-" + name);
    }
    Wait(2);
    EXPECT_EQ(Opacity("chime-glow"), 1);
    EXPECT_TRUE(WaitFor(HasEnded, 5));
}

TEST_F(ScriptedLocations, TheWorkshopWaitsForItsListWhenTheWheelsComeFirst) {
    Enter("Workshop", GameType::FindObject, "12");
    for (int turn = 0; turn < 200 && Opacity("chime-glow") == 0; ++turn) {
        const ItemList listed = GameLogicFind::Instance->activeItems;
        const auto wheel =
            std::ranges::find_if(listed, [](const auto& item) { return item->Name().ends_with("-wheel"); });
        // Placing a wheel comes before finding the next, and a turn does only one of the two. The
        // copy in listed keeps the iterator valid while the tap changes the list.
        if (!bot::PlaceKey(*this) && wheel != listed.end()) bot::TapInPicture(*this, *wheel);
        Wait(0.5f);
    }
    Wait(10);
    EXPECT_EQ(Opacity("chime-glow"), 1);
    EXPECT_FALSE(HasEnded());
    Play("solve");
}

TEST_F(ScriptedLocations, TheWorkshopEndsInEveryModeOnAndOffItsStep) {
    const std::pair<const char*, GameType> visits[] = {{"12", GameType::FindObjectByImage},
                                                       {"12", GameType::DarkMode},
                                                       {"12", GameType::Difference},
                                                       {"12", GameType::Puzzle},
                                                       {"13", GameType::FindObject}};
    for (const auto& [step, mode] : visits) {
        Enter("Workshop", mode, step);
        EXPECT_NO_THROW(Play("solve")) << step << " " << static_cast<int>(mode);
    }
    // This looks at the last visit, at step 13, where the bar is not in use.
    EXPECT_FALSE(RepositoryCatcher::Instance->Owner()->IsActive());
}

TEST_F(ScriptedLocations, TheCrankTellsItsStoryBeforeTheLevelEnds) {
    Enter("ClockTower", GameType::FindObject, "15");
    const Ref<Object> story = GameButtonsPanel::Instance->prescriptPanel;
    FindAll("winding-crank");
    Wait(6);
    // Six seconds after the last find the story is running and the game is paused, so the end has
    // to wait for it; the moth is hidden meanwhile.
    EXPECT_TRUE(story->IsActive() && HelpFunctions::isGamePaused() && !HasEnded());
    EXPECT_EQ(Opacity("moth-1"), 0);
    EXPECT_TRUE(WaitFor(HasEnded, 60));
    EXPECT_FALSE(story->IsActive());
    EXPECT_GT(Opacity("moth-1"), 0);
}

TEST_F(ScriptedLocations, TapsHurryTheCranksStory) {
    Enter("ClockTower", GameType::FindObject, "15");
    const Ref<Object> story = GameButtonsPanel::Instance->prescriptPanel;
    // Plays the story and counts whole seconds until its panel closes, 60 at most, so the two runs
    // can be compared.
    const auto secondsOfStory = [&](bool tapping) {
        Do("type='start' actor='crank-story'");
        int seconds = 0;
        for (; story->IsActive() && seconds < 60; ++seconds) {
            if (tapping) Tap(window.Size() / 2);
            Wait(1);
        }
        EXPECT_FALSE(HelpFunctions::isGamePaused());
        return seconds;
    };
    const int untouched = secondsOfStory(false);
    EXPECT_LT(secondsOfStory(true), untouched);
    // The taps went to the story and are not counted as presses in the level.
    EXPECT_EQ(GameLogicFind::Instance->countPress, 0);
}

} // namespace
} // namespace fennow
