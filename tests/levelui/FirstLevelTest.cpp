// What a new player meets in the first location.

#include "core/helpers/Scenes.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

// One screen the first level is played on. The name becomes part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct ScreenShape {
    const char* name;
    Vec2 size;
    bool touch;
};

class FirstLevel : public LevelUiTest, public testing::WithParamInterface<ScreenShape> {
protected:
    // Runs before SetUp, so the level starts on this window and without any stored preference, as
    // for a player who has never played. The Tutorials tests further down remove single keys
    // instead, to make one lesson due again.
    FirstLevel() {
        platform.preferences->DeleteAll();
        touch = GetParam().touch;
        window = ScriptedWindow(GetParam().size, touch ? 420 : 96);
    }

    /// Waits for the bubble to be whole.
    void ExpectBubble(const std::string& name, const std::string& target) {
        WaitUntil(name);
        Wait(0.6f);
        const Bounds bubble = Named(name)->Rect().WorldBounds();
        // The screen is widened by one unit on each side, so a bubble flush with the edge is not
        // failed by rounding.
        const Bounds screen = Bounds::Between({-1, -1}, Screen().Size() + Vec2{1, 1});
        const Bounds overlap = bubble.Intersection(Named(target)->Rect().WorldBounds());
        EXPECT_TRUE(screen.Contains(bubble.Min()) && screen.Contains(bubble.Max())) << name << " leaves the screen";
        // Touching is allowed: an overlap under 2 units in either direction does not count as
        // covering.
        EXPECT_TRUE(overlap.width < 2 || overlap.height < 2) << name << " covers " << target;
        EXPECT_FALSE(Named(name)->GetBelow<Text>()->Overflows()) << name;
    }

    // A lesson holds the game through two separate flags, the pause and the ignored clicks; both
    // have to be released when it ends.
    void ExpectPlayGoesOn() {
        Wait(0.2f);
        EXPECT_FALSE(HelpFunctions::isGamePaused());
        EXPECT_FALSE(GameLogicFind::Instance->ignoreClickCounting);
    }

    void ExpectNextLeadsOn() {
        WaitUntil(menuSceneName);
        EXPECT_EQ(App().CurrentStepIndex(), 1);
        EXPECT_TRUE(App().LevelAvailableByStars("VillageShop"));
    }
};

TEST_P(FirstLevel, FollowingEveryBubble) {
    Enter("GasStation");
    WaitUntil("ZoomClose");
    EXPECT_TRUE(HelpFunctions::isGamePaused());

    // Nothing has been tapped yet, so the zoom panel has to close by itself before this bubble can
    // come.
    ExpectBubble("PhotoHintInfoTab", "Scope");
    EXPECT_FALSE(Find("ZoomInfoPanel"));
    EXPECT_TRUE(HelpFunctions::isGamePaused());
    // While the lesson points at Scope, the other button must not be reachable.
    EXPECT_FALSE(PointOn(*Named("HintButton")));
    Tap("Scope");
    ExpectBubble("SecondPhotoHintInfoTab", "TaskPanel");
    Tap(GameLogicFind::Instance->TaskPanel()->GetWordByIndex(0)->Rect().WorldBounds().Center());
    EXPECT_TRUE(Find("PhotoHintImage"));
    ExpectPlayGoesOn();

    ExpectBubble("HintInfoTab", "HintButton");
    // The picture opened in the previous lesson has to be gone by the time this bubble is up.
    EXPECT_FALSE(Find("PhotoHintImage"));
    Tap("HintButton");
    // The first location counts from 3, where the same press in the Study starts at 4.
    EXPECT_EQ(TextOf("HintTimer"), "00:03");
    ExpectPlayGoesOn();
    EXPECT_FALSE(Find("HintInfoTab"));

    Play("solve");
    // The order matters: each tap in the corner ends one bubble and lets the next open, with the
    // two awards last.
    for (const auto& [bubble, target] : {std::pair{"ScoreInfo", "ScorePanel"},
                                         {"ReplayInfo", "Replay"},
                                         {"NextInfo", "Next"},
                                         {"InfoInfo", "HelpButton"},
                                         {"FirstAchievementInfo", "GasStation_FirstPass"},
                                         {"SecondAchievementInfo", "GasStation_SecondPass"}}) {
        ExpectBubble(bubble, target);
        TapCorner();
    }
    // After the sixth tap no further bubble may cover the end screen.
    Wait(1);
    EXPECT_EQ(OpenDialog(), "EndScreen");

    // Opening the boxes by way of the award means that Next finds none waiting and leads straight
    // to the menu.
    Tap("GasStation_FirstPass");
    WaitUntil("Award1");
    EXPECT_EQ(TextOf("BoxTitle"), "Congratulations!");
    OpenLootboxes();
    EXPECT_FALSE(Find("WaitingBox"));
    Tap("Next");
    ExpectNextLeadsOn();
}

TEST_P(FirstLevel, SkippingEveryBubble) {
    Enter("GasStation");
    WaitUntil("ZoomClose");
    Wait(1.6f);
    PressKey(Key::Escape);
    Wait(0.6f);
    EXPECT_FALSE(Find("ZoomInfoPanel"));

    for (const char* bubble : {"PhotoHintInfoTab", "HintInfoTab"}) {
        WaitUntil(bubble);
        // Tapped the moment the bubble appears, when the player was probably still aiming at the
        // picture. Such a tap must not end the lesson, so the bubble has to be there 2.4 seconds
        // later, and SkipTutorial is what closes it.
        TapCorner();
        Wait(2.4f);
        ASSERT_TRUE(Find(bubble)) << "a tap meant for the picture has skipped it";
        Tap("SkipTutorial");
        ExpectPlayGoesOn();
        EXPECT_FALSE(Find(bubble));
    }

    Play("solve");
    // One Escape for each of the six bubbles on the win screen.
    for (int bubble = 0; bubble < 6; ++bubble) {
        Wait(0.4f);
        PressKey(Key::Escape);
    }
    Wait(0.6f);
    Tap("Next");
    // The boxes are still closed on this path, so Next offers them first and reaches the menu
    // after that.
    EXPECT_EQ(OpenDialog(), "LootboxPanel");
    OpenLootboxes();
    ExpectNextLeadsOn();

    Reenter("GasStation");
    // Long enough for a lesson to turn up if skipping had not been remembered.
    Wait(12);
    EXPECT_FALSE(Find("ZoomInfoPanel") || Find("HintInfoPanel"));
}

TEST_P(FirstLevel, ASecondTapOnTheClosingZoomPanelFindsNothingBehindIt) {
    Enter("GasStation");
    WaitUntil("ZoomClose");
    Wait(2);
    // The point is taken while the button exists; the second tap lands on the same place when the
    // panel is closing.
    const Vec2 ok = Named("ZoomClose")->Rect().WorldBounds().Center();
    Tap(ok);
    Wait(0.2f);
    Tap(ok);
    Wait(1);
    // Still the full six: an item under the button must not be found through it.
    EXPECT_EQ(GameLogicFind::Instance->activeItems.size(), 6);
}

TEST_P(FirstLevel, ATapThatEndsALessonOnThePictureStillFindsWhatItHits) {
    Enter("GasStation");
    WaitUntil("ZoomClose");
    Wait(1.6f);
    PressKey(Key::Escape);
    Wait(0.6f);
    // Found before the lessons dim the picture.
    std::vector<std::pair<Ref<Object>, Vec2>> targets;
    // Keeps up to two items that offer a point to tap, along with that point.
    for (const Ref<Object>& item : GameLogicFind::Instance->activeItems)
        if (const std::optional<Vec2> point = PointOn(*item); point && targets.size() < 2)
            targets.emplace_back(item, *point);
    // Both entries are read by index below, so the test must stop here if there are fewer.
    ASSERT_EQ(targets.size(), 2);

    // A reference, not a copy, so its size drops as items are found.
    const ItemList& left = GameLogicFind::Instance->activeItems;
    for (const auto& [bubble, target] : {std::pair{"PhotoHintInfoTab", targets[0]}, {"HintInfoTab", targets[1]}}) {
        SCOPED_TRACE(bubble);
        WaitUntil(bubble);
        // By now a tap on the picture is taken as deliberate, unlike one made as the bubble
        // appears. It has to do two things at once: end the lesson and find the item.
        Wait(2.4f);
        const std::size_t before = left.size();
        Tap(target.second);
        Wait(0.5f);
        EXPECT_FALSE(Find(bubble));
        EXPECT_EQ(left.size(), before - 1) << target.first->Name() << " was not found";
    }
}

// Runs each TEST_P above once per screen, under names such as
// Screens/FirstLevel.SkippingEveryBubble/Phone.
INSTANTIATE_TEST_SUITE_P(Screens, FirstLevel,
                         testing::Values(ScreenShape{"Wide", {1280, 720}, false},
                                         ScreenShape{"Square", {1024, 768}, false},
                                         ScreenShape{"Phone", {2400, 1080}, true}),
                         [](const auto& shape) { return shape.param.name; });

using Tutorials = LevelUiTest;

TEST_F(Tutorials, NoHintBubbleComesOverTheWinScreen) {
    // Without the key the lesson is due again, so winning at once is what has to hold it back.
    platform.preferences->DeleteKey("HintInfoPanelShown");
    Enter("GasStation");
    Win();
    Wait(12);
    EXPECT_FALSE(Find("PhotoHintInfoTab") || Find("HintInfoTab"));
}

TEST_F(Tutorials, TheZoomPanelBelongsToTheFirstLocationOnly) {
    platform.preferences->DeleteKey("ZoomInfoWasShown");
    Enter("Study");
    EXPECT_FALSE(Find("ZoomInfoPanel"));
    EXPECT_EQ(OpenDialog(), "");
}

TEST_F(Tutorials, APlayerWhoLeftDuringTheOpeningStoryStillMeetsTheZoomPanel) {
    platform.preferences->DeleteKey("ZoomInfoWasShown");
    Restart();
    Step(2);
    // Opened through the bot rather than Enter, so the opening story is still playing; the
    // assertion on prescriptInProgress confirms it. Restarting in the middle must not mark the
    // zoom panel as shown.
    bot::Open(*this, "GasStation", GameType::FindObject);
    Wait(1);
    ASSERT_TRUE(App().prescriptInProgress);
    Restart();
    Step(2);
    Reenter("GasStation");
    WaitUntil("ZoomClose");
}

TEST_F(Tutorials, OnAPanoramaTheZoomPanelCanHaveASecondPage) {
    const Flipped page(GameSettings::showPanoramaScrollTutorial, true);
    // Moves the first tutorial level to the scene of MansionYard, since the zoom panel is due in
    // that level alone. Both changed settings are held by local objects until the test ends.
    const Flipped level(GameSettings::firstTutorialLevel, firstLocationSceneIndex + 3);
    platform.preferences->DeleteKey("ZoomInfoWasShown");
    Enter("MansionYard");
    Wait(1.2f);
    Tap("ZoomNext");
    EXPECT_TRUE(Find("ScrollImage"));
    // No button is pressed on the second page, so it has to close by itself.
    Wait(5.2f);
    EXPECT_FALSE(Find("ZoomInfoPanel"));
}

TEST_F(Tutorials, TheDrawerIsExplainedOnce) {
    const Flipped level(GameSettings::drawerTutorialLevel, firstLocationSceneIndex + 2);
    Enter("MansionGate");
    WaitUntil("TimeJumpInfo");
    EXPECT_TRUE(Panel().drawerOpen);
    Wait(0.6f);
    TapCorner();
    // One step is enough: the tap must end the lesson and shut the drawer together, without a
    // further bubble for the map.
    Step();
    EXPECT_FALSE(Find("MapInfo") || Panel().drawerOpen);
    Reenter("MansionGate");
    Wait(3);
    EXPECT_FALSE(Panel().drawerOpen);
}

TEST_F(Tutorials, TheWaitForTheFirstBubbleBeginsWhenTheOpeningStoryHasEnded) {
    platform.preferences->DeleteKey("HintInfoPanelShown");
    Restart();
    bot::Open(*this, "GasStation", GameType::FindObject);
    // Spends the whole delay inside the story. If the countdown ran during it, the bubble would be
    // up as soon as the story has been passed.
    Wait(GameSettings::timeBeforeShowPhotoHintTutorial);
    PassStory();
    EXPECT_FALSE(Find("PhotoHintInfoTab"));
    WaitUntil("PhotoHintInfoTab", GameSettings::timeBeforeShowPhotoHintTutorial);
}

TEST_F(Tutorials, TheTeachingCanBeHurriedPastBubblesThatAreStillOpening) {
    Enter("Study");
    Win();
    OpenLootboxes();
    Tap("HelpButton");
    // Asks for a skip on two successive steps, before a bubble has had time to open. The requests
    // must pass ScoreInfo and ReplayInfo, which leaves NextInfo, the third.
    for (int bubble = 0; bubble < 2; ++bubble, Step()) Find<InfoPanelManager>("InfoPanel")->skipBubble = true;
    Wait(0.4f);
    EXPECT_TRUE(Find("NextInfo"));
    EXPECT_FALSE(Find("ScoreInfo") || Find("ReplayInfo"));
}

} // namespace
} // namespace fennow
