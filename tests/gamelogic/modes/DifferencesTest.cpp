/*
 * Checks the mode that shows one location twice, side by side, with pairs of twin items that
 * differ between the halves. Begin sets how many passes are complete, which decides whether the
 * differences come from a hand-made list or from chance. The tests then compare each chosen item
 * on the right with its twin, move and resize the picture, and tap differences to see that a pair
 * counts as one. They share the state held by GameLogicDifference::Instance, so Mode() is valid
 * only once the level has been entered in this mode.
 */
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/game/ShippedData.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

class Differences : public ScriptedLevelTest {
protected:
    // The count has to be stored before the level is entered again, since the choice of pairs
    // depends on it.
    void Begin(int completions) {
        Restart();
        Prefs().SetInt("FindGameStudy", completions);
        Reenter("Study", GameType::Difference);
    }

    static GameLogicDifference& Mode() { return *GameLogicDifference::Instance; }
    // The link runs both ways: from a left item to the right one and back.
    static Ref<Object> Twin(const Ref<Object>& item) { return item->Get<PickItem>()->diffPair; }
    // An item can be active and fully transparent; it then counts as unseen here, though it may
    // still take a tap.
    static bool IsSeen(const Ref<Object>& item) { return item->IsActive() && item->Get<Graphic>()->color.a > 0; }
    static Bounds Picture(const std::string& side) {
        return Named("LevelCanvas" + side + "/LevelPanel/BackgroundArt")->Rect().WorldBounds();
    }

    static void ExpectHalvesInStep() {
        // The right picture is the left one shifted by half the screen's width, with the same
        // height and scale.
        EXPECT_NEAR(Picture("Right").x - Picture("Left").x, Screen().Size().x / 2, 0.1f);
        EXPECT_NEAR(Picture("Right").y, Picture("Left").y, 0.1f);
        EXPECT_NEAR(Picture("Right").width, Picture("Left").width, 0.1f);
    }
};

TEST_F(Differences, TheHalvesDifferInTheChosenPairsAlone) {
    for (const int completions : {1, 5}) {
        Begin(completions);
        // After one pass the second hand-made list is in use; after five the pairs are drawn by
        // chance.
        if (completions == 1) {
            EXPECT_EQ(Mode().selectedItemsRight, Mode().secondElements);
        }
        // Hidden items are included, because one twin of a chosen pair may be switched off. Twins
        // outside the choice must be both seen or both unseen.
        for (const Ref<PickItem>& item : Named("LevelCanvasRight")->GetAllBelow<PickItem>(Hidden::Include)) {
            const Ref<Object> right = item->Owner();
            EXPECT_EQ(IsSeen(right) != IsSeen(Twin(right)), Holds(Mode().selectedItemsRight, right)) << right->Name();
        }
    }
}

TEST_F(Differences, ADrawOfTooManyTakesWhatTheFocusHolds) {
    Begin(5);
    Mode().selectedItemsLeft.clear();
    Mode().selectedItemsRight.clear();
    // Far more than the level holds, so the draw runs until nothing suitable is left.
    Mode().itemsToFind = 500;
    Mode().CreateSelectedItemsList();

    ASSERT_GT(Mode().selectedItemsCount, 5);
    ItemList earlier;
    for (const Ref<Object>& item : Mode().selectedItemsRight) {
        // Anchors are fractions of the level; multiplied by its size they can be compared with
        // currentRect.
        EXPECT_GT(item->Rect().AnchorMin().x * Mode().levelSize.x, Mode().currentRect.x);
        EXPECT_LT(item->Rect().AnchorMax().x * Mode().levelSize.x, Mode().currentRect.Max().x);
        // Each item is checked against those before it, which rules out both repeats and two items
        // of one group.
        EXPECT_FALSE(Holds(earlier, item) || Mode().ListContainsAnotherGroupItem(earlier, item)) << item->Name();
        earlier.push_back(item);
    }
}

TEST_F(Differences, TheHalvesMoveTogetherAndStayInTheFocus) {
    Begin(5);
    // The middle of the left half and of the right half: a gesture on either must move both.
    for (const float x : {320.f, 960.f}) {
        Wheel(2);
        for (const float way : {-1.f, 1.f}) {
            const float before = Picture("Left").x;
            Press({x, 400});
            for (int move = 1; move <= 5; ++move) MoveTo({x + way * 50 * static_cast<float>(move), 420});
            Release({x + way * 250, 420});
            // The pictures may glide on after the release, so they are compared in each of the
            // next thirty frames.
            for (int frame = 0; frame < 30; ++frame, Step()) ExpectHalvesInStep();
            EXPECT_GT((Picture("Left").x - before) * way, 0);

            // Converts level units to world units. The focus must reach from 0 to the border of
            // the halves at 640, give or take 0.1, so nothing outside it comes into view.
            const float unit = Picture("Left").width / Mode().levelSize.x;
            EXPECT_LE(Picture("Left").x + Mode().currentRect.x * unit, 0.1f);
            EXPECT_GE(Picture("Left").x + Mode().currentRect.Max().x * unit, 639.9f);
        }
    }
    Resize({2400, 1080});
    Wait(1);
    ExpectHalvesInStep();
}

TEST_F(Differences, AFindCirclesBothTwinsAndCountsOnce) {
    Begin(5);
    const Ref<Object> left = Mode().selectedItemsLeft.at(0);
    ASSERT_TRUE(bot::TapInPicture(*this, left));
    Step(2);
    // The same difference again, in the other half. Had this tap counted too, the text would say
    // 4.
    Tap(Twin(left)->Rect().WorldBounds().Center());
    Step(2);
    EXPECT_EQ(Find<Text>("TextPanel")->text, "5 differences");
    EXPECT_TRUE(left->Parent()->FindChild("Circle") && Twin(left)->Parent()->FindChild("Circle"));
}

/// Of the first visits, from the hand-made lists, and of one left to chance.
TEST_F(Differences, EveryLocationAsksAtLeastSixMostlyChangedRatherThanMissing) {
    for (const std::string& location : ShippedLocations()) {
        for (const int completions : {0, 1, 2, 3, 6}) {
            SCOPED_TRACE(location + " after " + std::to_string(completions) + " passes");
            Restart();
            Prefs().SetInt("FindGame" + location, completions);
            Reenter(location, GameType::Difference);
            if (!GameLogicDifference::Instance) break; // a location with the puzzle alone
            ASSERT_GE(Mode().selectedItemsCount, 6);
            int changed = 0;
            for (const Ref<Object>& right : Mode().selectedItemsRight) {
                const Ref<Object> left = Twin(right);
                // The twin that is not seen; the assertion after it makes sure that there is
                // exactly one.
                const Ref<Object>& invisible = IsSeen(left) ? right : left;
                ASSERT_NE(IsSeen(left), IsSeen(right)) << right->Name();
                // Without a changed look the thing is simply missing from one half, which is
                // allowed for up to half of the pairs: of seven, four must be changed.
                if (!ChangedLook(right)) continue;
                ++changed;
                // The half without the thing as it was shows its changed look, the other half does not.
                EXPECT_TRUE(ChangedLook(invisible)->IsShown()) << right->Name();
                EXPECT_FALSE(ChangedLook(Twin(invisible))->IsShown()) << right->Name();
                // A shading left behind would give away the missing thing; not every item has one.
                EXPECT_FALSE(invisible->Parent()->FindChild(right->Name() + "_shading") &&
                             invisible->Parent()->FindChild(right->Name() + "_shading")->IsShown());
            }
            EXPECT_GE(2 * changed, Mode().selectedItemsCount);
        }
    }
}

TEST_F(Differences, AChangedLookIsFoundByTappingEitherHalf) {
    Begin(0);
    const auto changed = std::ranges::find_if(
        Mode().selectedItemsRight, [](const Ref<Object>& item) { return static_cast<bool>(ChangedLook(item)); });
    ASSERT_NE(changed, Mode().selectedItemsRight.end());
    const Ref<Object> right = *changed;
    // In the half that shows the changed look, the tap lands on the invisible twin beneath it.
    const Ref<Object> invisible = IsSeen(right) ? Twin(right) : right;
    ASSERT_TRUE(ChangedLook(invisible)->IsShown());
    const int before = Mode().selectedItemsCount;
    ASSERT_TRUE(bot::TapInPicture(*this, invisible));
    Step(2);
    EXPECT_EQ(Mode().selectedItemsCount, before - 1);
    EXPECT_TRUE(right->Parent()->FindChild("Circle") && Twin(right)->Parent()->FindChild("Circle"));
}

TEST_F(Differences, ANegativeRemoteLimitOfOtherPairsGivesWayToTheBuiltInOne) {
    files.Write("Levels/Study.xml", R"(<scene name="Study" game_type="list" itemScore="100"/>)");
    // No passes are complete, so this is pass 1 and the entry applies, but its value is negative.
    // The limit stays at 10, and the error names the key, the list and the pass.
    As<ScriptedRemoteConfig>(platform.remoteConfig).served["adjustInactiveLimit_Differences"] = "1:-2";
    Begin(0);
    EXPECT_EQ(Mode().drawInactiveLimit, 10);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::AllOf(testing::HasSubstr("adjustInactiveLimit_Differences"),
                                                    testing::HasSubstr(R"("1:-2")"), testing::HasSubstr("pass 1"))));
}

TEST_F(Differences, RemovingTheLastByRuleLeavesTheEndToTheRules) {
    Begin(5);
    // Loops over a copy, so removing items from the mode's list cannot disturb the loop.
    for (const Ref<Object>& right : ItemList(Mode().selectedItemsRight)) {
        Mode().DeactivateItem(right);
        // Removing the same pair twice must not lower the count twice; it has to end at exactly 0.
        Mode().DeactivateItem(right);
        EXPECT_FALSE(Twin(right)->Get<Graphic>()->takesHits);
    }
    Wait(5);
    EXPECT_EQ(Mode().selectedItemsCount, 0);
    EXPECT_EQ(Find<Text>("TextPanel")->text, "Well done!");
    EXPECT_FALSE(Find<EndGame>("GameController")->levelEnded);
}

} // namespace
} // namespace fennow
