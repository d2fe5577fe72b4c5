/*
 * Plays small levels by taps, waits and rules and checks the score, the miss penalty, the
 * countdown, the time records and the things still wanted. Where a test needs rules, a stand file
 * or a saved timer, it sets them before it opens the level. The second fixture runs its tests both
 * as a list and as pairs, over items that share words.
 */
#include "core/helpers/Results.h"
#include "engine/ui/Image.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/support/SmallLevel.h"

#include <fmt/format.h>

namespace fennow {
namespace {

class PlayLoopTest : public SmallLevel {
protected:
    PlayLoopTest() { AddItems(3); }

    void Miss(int times) {
        for (int miss = 0; miss < times; ++miss) Tap(Vec2{900, 250});
    }
    static int Multiplier() { return AppController::Instance->ScoreMultiplierValue(); }
};

TEST_F(PlayLoopTest, QuickFindsRaiseTheMultiplierUntilItsWindowEnds) {
    Open();
    TapItem("coin");
    TapItem("star");
    // The first find scores 100 at x1 and the second 100 at x2, which makes 300 and leaves x3 for
    // the next one. Once the window has ended, the lock adds a plain 100.
    EXPECT_EQ(TextOf("ScoreBar/Score"), "300");
    EXPECT_EQ(TextOf("ScoreBar/Multiplier"), "x3");
    HelpFunctions::PauseGame(true);
    // The six paused seconds do not use up the window: after four more running seconds it is still
    // open, and half a second later it has closed.
    Wait(6);
    HelpFunctions::PauseGame(false);
    Wait(4);
    EXPECT_EQ(Multiplier(), 3);
    Wait(0.5f);
    EXPECT_EQ(Multiplier(), 1);
    TapItem("lock");
    EXPECT_EQ(TextOf("ScoreBar/Score"), "400");
}

TEST_F(PlayLoopTest, TheSixthMissInFifteenSecondsDarkensTheScreen) {
    Open();
    Miss(5);
    // The wait lets the first five misses grow too old to count. The coin then starts the count
    // again, so the five misses on either side of it do not add up to six, and only the single
    // miss afterwards darkens the screen.
    Wait(15);
    Miss(5);
    TapItem("coin");
    Miss(5);
    EXPECT_FALSE(Find("BlackScreen"));
    Miss(1);
    EXPECT_TRUE(Find("BlackScreen"));
    EXPECT_EQ(Multiplier(), 1);
    EXPECT_FALSE(PointOn(*Item("star")));
    Wait(3.2f);
    EXPECT_FALSE(Find("BlackScreen"));
    EXPECT_EQ(Mode().countPress, 0);
    EXPECT_EQ(Mode().countBlackScreen, 1);
}

TEST_F(PlayLoopTest, ATapJustBesideAnItemFindsItAndADragIsNoTap) {
    Open();
    const Bounds coin = Item("coin")->Rect().WorldBounds();
    // A tap 30 units outside the edge is a miss and raises countPress to 1; the drag leaves it
    // there, and a tap 10 units outside still finds the coin.
    Tap(Vec2{coin.Center().x, coin.y - 30});
    EXPECT_EQ(Mode().countPress, 1);
    Drag({900, 250}, {700, 250});
    EXPECT_EQ(Mode().countPress, 1);
    Tap(Vec2{coin.Center().x, coin.y - 10});
    EXPECT_THAT(Wanted(), testing::UnorderedElementsAre("star", "lock"));
}

TEST_F(PlayLoopTest, ATimedVisitCountsDownOnceAndTurnsRed) {
    Saved().SetInt("timer", 61);
    Open();
    // Opening takes the timer out of the preferences, so the countdown holds for this one visit.
    EXPECT_EQ(Prefs().GetInt("timer"), 0);
    EXPECT_THAT(TextOf("ScoreBar/Score"), testing::StartsWith("01:0"));
    TapItem("coin");
    Wait(11);
    EXPECT_THAT(TextOf("ScoreBar/Score"), testing::StartsWith("00:4"));
    Wait(50);
    EXPECT_EQ(Named("ScoreBar/Score")->Get<Text>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(PlayLoopTest, OnlyTheTimeLimitsThatWereBeatenAreRecorded) {
    files.Write("Images/Map/stand.xml", R"(<stand>
        <reward location="Study" name="a" type="Timer" box="Silver" artefact="letter" timeout="10"/>
        <reward location="Study" name="b" type="Timer" box="Silver" artefact="letter" timeout="40"/></stand>)");
    Open();
    // Fifteen seconds have passed before the first find, so the limit of 10 is missed while 40
    // leaves time for the solving.
    Wait(15);
    bot::Solve(*this);
    EXPECT_FALSE(HelpFunctions::FindInTime(location, 10));
    EXPECT_TRUE(HelpFunctions::FindInTime(location, 40));
}

TEST_F(PlayLoopTest, ALastFindJustInTimeCountsThoughItsWordLeavesTheListAfterTheLimit) {
    files.Write("Images/Map/stand.xml", R"(<stand>
        <reward location="Study" name="a" type="Timer" box="Silver" artefact="letter" timeout="10"/></stand>)");
    Saved().SetInt("timer", 10);
    Open();
    Wait(8.8f);
    for (const char* item : {"coin", "star", "lock"}) TapItem(item);
    // The last tap comes before the limit, and the wait that follows crosses it while the word is
    // still leaving the list. The time at the find has to decide, not the moment when isNullItems
    // becomes true.
    EXPECT_LT(Mode().timeSpend, 10);
    Wait(3);
    EXPECT_TRUE(Mode().isNullItems);
    EXPECT_TRUE(HelpFunctions::FindInTime(location, 10));
    EXPECT_NE(Named("ScoreBar/Score")->Get<Text>()->color, (Color{1, 0, 0, 1})) << "the time did not run out";
}

TEST_F(PlayLoopTest, ATimeLimitIsJudgedByTheTimePlayedAtTheLastFindAgainstTheLimitItself) {
    // The countdown starts at the longest limit, and its seconds start again from 59 at each minute, so it reads
    // 00:00 a second or two before the limit.
    const struct {
        int limit;
        float lastFind;
        bool inTime;
    } cases[] = {{90, 90.2f, false}, {90, 89.6f, true}, {135, 134.5f, true}};
    for (const auto& [limit, lastFind, inTime] : cases) {
        SCOPED_TRACE(fmt::format("{} s against {} s", lastFind, limit));
        files.Write("Images/Map/stand.xml", fmt::format(R"(<stand><reward location="Study" name="a" type="Timer"
            box="Silver" artefact="letter" timeout="{}"/></stand>)",
                                                        limit));
        Restart();
        Open();
        TapItem("coin");
        TapItem("star");
        // The lock is held back until the clock reaches lastFind, and the check after the tap
        // allows less than 0.1 s more, so the case of 89.6 s stays below its limit of 90.
        ASSERT_TRUE(WaitFor([lastFind] { return Mode().timeSpend >= lastFind; }, 200));
        TapItem("lock");
        EXPECT_LT(Mode().timeSpend, lastFind + 0.1f);
        Wait(3);
        ASSERT_TRUE(Mode().isNullItems);
        EXPECT_EQ(HelpFunctions::FindInTime(location, limit), inTime);
    }
}

TEST_F(PlayLoopTest, AnItemThatARuleTakesOffTheListIsNoLongerWaitedFor) {
    rules = R"(<rule event="tapped" item="coin"><action type="deactivate" actor="star"/></rule>)";
    Open();
    TapItem("coin");
    Step(3);
    EXPECT_EQ(Wanted(), Names{"lock"});
    EXPECT_EQ(Mode().selectedItemsCount, 1);
}

/// Three pairs, and the last two of them under one word.
class SharedWordsTest : public SmallLevel, public testing::WithParamInterface<GameType> {
protected:
    SharedWordsTest() {
        // Each entry gives an item, its group and the word it is listed under; lock therefore
        // counts four.
        const std::array<std::tuple<const char*, int, const char*>, 6> items{{{"coin", 1, "coin"},
                                                                              {"star", 1, "coin"},
                                                                              {"lock", 2, "lock"},
                                                                              {"clock", 2, "lock"},
                                                                              {"cog", 3, "lock"},
                                                                              {"energy", 3, "lock"}}};
        for (const auto& [name, group, word] : items) AddItem(name, fmt::format(R"(group="{}")", group), word);
    }

    static int CountOf(const std::string& word) {
        const Ref<Object> entry = Mode().TaskPanel()->GetElementWithName(word, true);
        return entry ? entry->Get<TaskObjectScript>()->Count : 0;
    }
    static bool IsWon() { return Find<EndGame>("GameController")->levelEnded; }
};

TEST_P(SharedWordsTest, ARuleThatEndsTheLevelEndsItOnceNothingIsLeft) {
    // cancelstd drops the standard end, so the win has to come from checkcompleted.
    rules = R"(<rule event="didFindLastItem" cancelstd="yes"><action type="checkcompleted"/></rule>)";
    Open(GetParam());
    bot::Solve(*this);
    EXPECT_TRUE(IsWon());
}

TEST_P(SharedWordsTest, ARuleTakesItemsOffTheirWordOneByOneAndAPairWhole) {
    const bool pairs = GetParam() == GameType::Pair;
    const struct {
        const char* actions;
        // In the list, losing the cog alone leaves 4 - 1 = 3 on the word and, with the coin found,
        // 6 - 2 = 4 wanted. As pairs the cog takes the energy with it, leaving 2 on the word; the
        // coin still waits for the star, so 4 stay wanted. Taking the energy off as well then
        // changes nothing for pairs, but brings the list to 2 and 3.
        int wordCount, wanted;
    } cases[] = {
        {R"(<action type="deactivate" actor="cog"/>)", pairs ? 2 : 3, 4},
        {R"(<action type="deactivate" actor="cog"/><action type="deactivate" actor="energy"/>)", 2, pairs ? 4 : 3}};
    for (const auto& [actions, wordCount, wanted] : cases) {
        SCOPED_TRACE(actions);
        rules = fmt::format(R"(<rule event="tapped" item="coin">{}</rule>)", actions);
        Open(GetParam());
        ASSERT_EQ(CountOf("lock"), 4);
        TapItem("coin");
        Step(3);
        EXPECT_EQ(CountOf("lock"), wordCount);
        EXPECT_EQ(Mode().selectedItemsCount, wanted);
        bot::Solve(*this);
        EXPECT_TRUE(IsWon());
    }
}

TEST_P(SharedWordsTest, ALevelEndsWhenARuleTakesOffTheLastThingToFind) {
    const std::string others = R"(<action type="deactivate" actor="star"/><action type="deactivate" actor="lock"/>
        <action type="deactivate" actor="clock"/><action type="deactivate" actor="cog"/>
        <action type="deactivate" actor="energy"/>)";
    // In the list the tap finds the coin, or the rule takes the tap over and takes the coin off too.
    for (const std::string& rule : {R"(<rule event="tapped" item="coin">)" + others + "</rule>",
                                    R"(<rule event="tapped" item="coin" cancelstd="yes">)" + others +
                                        R"(<action type="deactivate" actor="coin"/></rule>)"}) {
        SCOPED_TRACE(rule);
        rules = rule;
        Open(GetParam());
        TapItem("coin");
        Wait(6);
        EXPECT_EQ(Mode().selectedItemsCount, 0);
        EXPECT_TRUE(Mode().isNullItems);
        EXPECT_TRUE(IsWon());
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SharedWordsTest, testing::Values(GameType::FindObject, GameType::Pair),
                         [](const auto& info) { return info.param == GameType::Pair ? "Pairs" : "List"; });

} // namespace
} // namespace fennow
