/*
 * Taps items in a small made-up level and checks the word list, the score, the saved collectibles
 * and the end of the level. Items, rules, saved values and level files are set up before Open,
 * which builds the level from them. A tap starts a find that runs on for a few seconds, so the
 * tests look both right after the tap and again after a Wait.
 */
#include "gamelogic/items/PickItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/support/SmallLevel.h"

namespace fennow {
namespace {

using PickItemTest = SmallLevel;
using testing::SizeIs;

TEST_F(PickItemTest, ItemsOfOneNameCountDownOneWord) {
    AddItem("coin", "", "gem");
    AddItem("star", "", "gem");
    Open();
    ASSERT_THAT(Entries(), SizeIs(1));
    EXPECT_EQ(Entries()[0]->TextScript->text, "gem x 2");
    TapItem("coin");
    EXPECT_EQ(Entries()[0]->TextScript->text, "gem");
    // The shading goes at once, while the item itself may stay until its find has run out.
    EXPECT_FALSE(Item("coin_shading"));
    EXPECT_EQ(TextOf("ItemCount"), "1/2");
    Wait(3.5f);
    EXPECT_FALSE(Item("coin"));
    EXPECT_FALSE(Mode().isNullItems);
    TapItem("star");
    Wait(2);
    EXPECT_EQ(TextOf("TextPanel"), "Well done!");
}

TEST_F(PickItemTest, TheLastFindIsReportedOnce) {
    AddItem("coin", "", "gem");
    AddItem("star", "", "gem");
    rules = R"(<rule event="didFindLastItem" cancelstd="yes"/>)";
    Open();
    TapItem("coin");
    TapItem("star");
    // A reference to the live field, which turns false when the last find is reported. The test
    // sets it back to true, so a second report would show as another false.
    bool& ready = Find<EndGame>("GameController")->readyToShowEndscreen;
    ASSERT_TRUE(WaitFor([&ready] { return !ready; }, 3));
    EXPECT_NE(TextOf("TextPanel"), "Well done!");
    ready = true;
    Wait(2);
    EXPECT_TRUE(ready);
}

TEST_F(PickItemTest, RulesCanStopATapAndKeepAFoundItemInPlace) {
    AddItems(2);
    AddItem("lock", R"(type="latent")");
    // The coin's tap is cancelled outright and the latent lock does not react. The star is found
    // and scores its 100, but with its way out cancelled it stays in the picture.
    rules =
        R"(<rule event="tapped" item="coin" cancelstd="yes"/><rule event="foundWillOut" item="star" cancelstd="yes"/>)";
    Open();
    for (const char* name : {"coin", "star", "lock"}) TapItem(name);
    Wait(4);
    EXPECT_EQ(TextOf("ScoreBar/Score"), "100");
    EXPECT_TRUE(Item("star"));
    EXPECT_THAT(Entries(), SizeIs(3));
}

TEST_F(PickItemTest, AFindRunsToItsEndThoughTheItemIsHiddenMeanwhile) {
    AddItem("coin", R"(isCollectible="true")");
    AddItem("star");
    rules = R"(<rule event="foundWillOut" item="star"><action type="hide" delay="0.3"/></rule>)";
    Open();
    TapItem("coin");
    // Hiding the coin straight after the tap must lose neither its find nor its entry among the
    // collectibles.
    Item("coin")->Hide();
    TapItem("star");
    Wait(2);
    EXPECT_EQ(TextOf("TextPanel"), "Well done!");
    EXPECT_EQ(Prefs().GetString("Collectibles_Study"), "coin,");
}

TEST_F(PickItemTest, TheWordOfAnItemOffTheScreenIsDimmed) {
    AddItems(1);
    Saved().SetString("dimmingByVisibility", "true");
    Open();
    Step(2);
    EXPECT_EQ(Entries().at(0)->TextScript->color.a, 1);
    // Turning the wheel this far on the right side pushes the item out of view, and its word fades
    // from 1 to 0.5.
    MoveTo({1200, 400});
    Wheel(20);
    Step(2);
    EXPECT_NEAR(Entries().at(0)->TextScript->color.a, 0.5f, 0.01f);
}

TEST_F(PickItemTest, WithTheDebugPanelOnEachSilhouetteIsAnEntryOfItsOwn) {
    AddItem("coin", "", "gem");
    AddItem("star", "", "gem");
    options.development = true;
    Open(GameType::FindObjectByImage);
    ASSERT_THAT(Entries(), SizeIs(2));
    // Both items share the word "gem", so the silhouette has to be looked up by the object's name.
    EXPECT_EQ(Mode().GetSpriteFromSelectedItemsByItemName("star"), Item("star")->Get<Image>()->sprite);
    TapItem("star");
    Wait(2);
    ASSERT_THAT(Entries(), SizeIs(1));
    EXPECT_EQ(Entries()[0]->ItemName, "coin");
}

TEST_F(PickItemTest, CollectiblesAreCountedOnceByTheirWholeNames) {
    // "key," is also the tail of "monkey,", so a plain text search would take the key for
    // collected already. The monkey is on the list from before and must not be counted again: 1
    // becomes 2.
    AddItem("coin", R"(isCollectible="true")", "key");
    AddItem("star", R"(isCollectible="true")", "monkey");
    Saved().SetString("Collectibles_Study", "monkey,");
    Saved().SetInt("CollectiblesCount_Study", 1);
    Open();
    bot::Solve(*this);
    EXPECT_EQ(Prefs().GetString("Collectibles_Study"), "monkey,key,");
    EXPECT_EQ(Prefs().GetInt("CollectiblesCount_Study"), 2);
}

TEST_F(PickItemTest, ACollectibleCountAtTheLargestNumberStaysThere) {
    AddItem("coin", R"(isCollectible="true")", "key");
    // One more would overflow the int.
    Saved().SetInt("CollectiblesCount_Study", std::numeric_limits<int>::max());
    Open();
    bot::Solve(*this);
    EXPECT_EQ(Prefs().GetInt("CollectiblesCount_Study"), std::numeric_limits<int>::max());
}

TEST_F(PickItemTest, PointsAsLargeAsALevelFileMayGiveStopAtTheLargestScore) {
    AddItems(3);
    files.Write("Levels/Study.xml", R"(<scene name="Study" game_type="list" itemScore="2147483647"/>)");
    Open();
    // The first find alone reaches the largest int; the other two must leave the score there.
    for (const char* name : {"coin", "star", "lock"}) TapItem(name);
    EXPECT_EQ(AppController::Instance->ScoreValue(), std::numeric_limits<int>::max());
}

TEST_F(PickItemTest, OnlyTwoOfAGroupMakeAPair) {
    AddItem("coin", R"(group="1")", "gem");
    AddItem("star", R"(group="1")", "gem");
    AddItem("lock", R"(group="2")", "bolt");
    AddItem("clock", R"(group="2")", "bolt");
    Open(GameType::Pair);
    const auto isLit = [](const char* name) { return Item(name)->Get<Outline>()->IsEnabled(); };
    // The coin belongs to another group, so it takes the light over from the lock. Tapping it
    // again neither pairs it with itself nor puts it out.
    for (const char* name : {"lock", "coin", "coin"}) TapItem(name);
    EXPECT_TRUE(isLit("coin"));
    EXPECT_FALSE(isLit("lock"));
    EXPECT_THAT(Wanted(), SizeIs(4));
    TapItem("star");
    Wait(2);
    EXPECT_THAT(Wanted(), testing::UnorderedElementsAre("lock", "clock"));
    // The points are given once for the pair, not for each half.
    EXPECT_EQ(TextOf("ScoreBar/Score"), "100");
    ASSERT_THAT(Entries(), SizeIs(1));
    EXPECT_EQ(Entries()[0]->TextScript->text, "bolt pair");
}

TEST_F(PickItemTest, AnExitDoorEndsTheLevel) {
    AddItem("coin", R"(isEntrance="true")");
    Open();
    TapItem("coin");
    // The end comes between 1.8 and 2.1 seconds after the tap.
    Wait(1.8f);
    EXPECT_FALSE(Find<EndGame>("GameController")->levelEnded);
    Wait(0.3f);
    EXPECT_TRUE(Find<EndGame>("GameController")->levelEnded);
}

} // namespace
} // namespace fennow
