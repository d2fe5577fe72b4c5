/*
 * Checks the help a player can call on: the hint that circles an item with a lasso, the picture
 * hint for a chosen word, and the strip with an extra hint. Lasso tests press HintButton and then
 * look for the items whose PickItem holds a lasso, in the list that the game mode keeps. Counters
 * on the panel tell a press that was used from one that was ignored. Waits are chosen around the
 * countdown and the five seconds of the picture, so changing them changes what is tested.
 */
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "levelui/panel/ExtraHintPanelManager.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

class Hints : public LevelUiTest {
protected:
    // Works on its own copy of the list, so the game's list keeps its items. Empty references are
    // dropped before PickItem is asked for.
    static ItemList Circled(ItemList items) {
        std::erase_if(items, [](const Ref<Object>& item) { return !item || !item->Get<PickItem>()->lassoGO; });
        return items;
    }

    static void ExpectLassoOn(const Ref<Object>& item) {
        const Bounds lasso = item->Get<PickItem>()->lassoGO->Rect().WorldBounds();
        EXPECT_LT(Distance(lasso.Center(), item->Rect().WorldBounds().Center()), 2) << item->Name();
    }
};

TEST_F(Hints, AHintCirclesAListedItemAndThenRests) {
    Enter("Study");
    // Zooming in can put the item out of view, so the hint has to bring it back to where it can be
    // tapped.
    Wheel(10);
    Tap("HintButton");
    EXPECT_EQ(TextOf("HintTimer"), "00:04");
    Wait(1.2f);
    const ItemList circled = Circled(GameLogicFind::Instance->activeItems);
    ASSERT_EQ(circled.size(), 1);
    EXPECT_TRUE(PointOn(*circled.front())) << "it is out of view, or the lasso takes the tap";
    ExpectLassoOn(circled.front());
    Resize({900, 700});
    Wait(0.2f);
    ExpectLassoOn(circled.front());

    // A press during the countdown is ignored. The waits since the first press come to 1.2 + 0.2 +
    // 1.8 = 3.2 seconds at the next tap, still short of 4, and to 4.2 at the last one, which
    // counts.
    Tap("HintButton");
    Wait(1.8f);
    Tap("HintButton");
    EXPECT_EQ(Panel().countHint, 1);
    EXPECT_FALSE(Find("HintLasso"));
    Wait(1);
    Tap("HintButton");
    EXPECT_EQ(Panel().countHint, 2);
}

TEST_F(Hints, EndingTheCountdownEarlyLeavesEverythingElseRunning) {
    Enter("Study");
    Tap("HintButton");
    // Sets the bar moving just before the countdown is cut short; its movement still has to
    // finish, and the lasso still has to go away.
    Panel().MenuOpenOrClose();
    Panel().DeactivateTimer();
    Wait(0.6f);
    EXPECT_FALSE(Panel().moveScrollBar);
    // Only 0.6 seconds have been waited, so this press counts because the countdown was ended, not
    // because it ran out.
    Tap("HintButton");
    EXPECT_EQ(Panel().countHint, 2);
    Wait(3.2f);
    EXPECT_FALSE(Find("HintLasso"));
}

TEST_F(Hints, WithNothingToPointAtThePressDoesNotCount) {
    Enter("Study");
    GameLogicFind::Instance->activeItems.clear();
    GameLogicFind::Instance->activatedItems.clear();
    Tap("HintButton");
    EXPECT_EQ(Panel().countHint, 0);
    EXPECT_FALSE(Find("HintTimer"));

    // An item chosen by the game is circled even though both lists are empty.
    GameLogicFind::Instance->selectedItemToHint = GameLogicFind::Instance->allActiveItems.front();
    Tap("HintButton");
    ExpectLassoOn(GameLogicFind::Instance->selectedItemToHint);
}

TEST_F(Hints, AfterTheFirstOfAPairTheHintShowsItsPartner) {
    Enter("Kitchen");
    const Ref<Object> first = GameLogicFindPair::Instance->activeItems.back();
    ASSERT_TRUE(bot::TapInPicture(*this, first));
    // With one of a pair already tapped, the hint must not circle that item or start another pair,
    // hence the check on the group.
    Tap("HintButton");
    const ItemList circled = Circled(GameLogicFindPair::Instance->activeItems);
    ASSERT_EQ(circled.size(), 1);
    EXPECT_NE(circled.front(), first);
    EXPECT_EQ(circled.front()->Get<PickItem>()->group, first->Get<PickItem>()->group);
}

TEST_F(Hints, AKeyInTheBarIsCircledWithItsSlot) {
    Enter("MansionGate");
    // Asks for the instance anew at each use, because there may be none until a key has been
    // picked up.
    const auto bar = [] { return RepositoryCatcher::Instance; };
    // Follows up to five hints, tapping what each one circles, until the bar is in use. The wait
    // of 4 lets the countdown run out before the next press.
    for (int turn = 0; turn < 5 && !(bar() && bar()->IsRepositoryActive()); ++turn) {
        Tap("HintButton");
        Wait(1.2f);
        Tap(Named("HintLasso")->Rect().WorldPosition());
        Wait(4);
    }
    Tap("HintButton");
    const Ref<Object> onKey = bar()->repoItems.front()->FindChild("HintLasso");
    const Ref<Object> onSlot = bar()->slots.front()->Parent()->FindChild("HintLasso");
    ASSERT_TRUE(onKey && onSlot);
    // The lasso is sized from the key it hangs on, 1.4 times as wide: 140 for a key 100 wide.
    EXPECT_NEAR(onKey->Rect().Size().x, 1.4f * onKey->Parent()->Rect().Size().x, 0.1);
}

TEST_F(Hints, ADifferenceIsCircledInBothHalves) {
    Enter("Study", GameType::Difference);
    Tap("HintButton");
    Wait(1.2f);
    const ItemList circled = Circled(GameLogicDifference::Instance->selectedItemsRight);
    ASSERT_EQ(circled.size(), 1);
    ExpectLassoOn(circled.front());
    // The same difference in the other half is reached through diffPair and has a lasso of its
    // own.
    ExpectLassoOn(circled.front()->Get<PickItem>()->diffPair);
    EXPECT_FALSE(GameLogicDifference::Instance->levelPanelIsMoving);
}

TEST_F(Hints, ThePictureHintShowsTheChosenWordForFiveSeconds) {
    Enter("Study");
    const Ref<Object> word = GameLogicFind::Instance->TaskPanel()->GetWordByIndex(1);
    const Vec2 onWord = word->Rect().WorldBounds().Center();
    Tap("Scope");
    Tap("Scope");
    Tap(onWord);
    EXPECT_FALSE(Find("PhotoHint")) << "the second press cancels the choice";

    // The second picture starts 3 seconds after the first. The check after the loop comes about 6
    // seconds after the first began, so the first one's five seconds must not close the second.
    for (int picture = 0; picture < 2; ++picture) {
        Tap("Scope");
        Tap(onWord);
        Wait(3);
    }
    EXPECT_EQ(Find<Image>("PhotoHintImage")->sprite,
              GameLogicFind::Instance->GetSpriteFromSelectedItemsByItemName(word->Get<TaskObjectScript>()->ItemName));
    Wait(2.2f);
    EXPECT_FALSE(Find("PhotoHint"));
    // The cancelled choice is not counted, just the two pictures shown.
    EXPECT_EQ(Panel().countScope, 2);
}

TEST_F(Hints, TheExtraHintStaysOutThroughAChangeOfScreen) {
    Enter("Study");
    const auto strip = Find<ExtraHintPanelManager>("ExtraHintPanel");
    // Height of the strip in units of its own size: 1 is fully out, 0 is put away. As a ratio it
    // holds when a new screen changes the size.
    const auto lift = [&] { return strip->Rect().Position().y / strip->Rect().Size().y; };
    strip->ClearExtraHint(false);
    Wait(1);
    strip->SetExtraHint("Open the ##door##");
    Wait(2.2f);
    EXPECT_EQ(TextOf("ExtraHintPanel"), "Open the <color=#ffd66b>door</color>");
    Resize({900, 700});
    Step(2);
    EXPECT_FLOAT_EQ(lift(), 1);
    // With true the strip is put away at once, so no wait comes before the check.
    strip->ClearExtraHint(true);
    EXPECT_FLOAT_EQ(lift(), 0);
}

TEST_F(Hints, TheFirstSearchsAdviceMakesWayOnceThePlayerBeginsToSearch) {
    Enter("GasStation");
    const auto strip = Find<ExtraHintPanelManager>("ExtraHintPanel");
    const auto lift = [&] { return strip->Rect().Position().y / strip->Rect().Size().y; };
    Wait(3);
    ASSERT_GT(lift(), 0.9f) << "the advice is up";
    // A tap that finds nothing is enough to count as the start of the search.
    TapCorner();
    Wait(1.5f);
    EXPECT_LT(lift(), 0.1f);
}

TEST_F(Hints, AnExtraHintStillUpWhenTheLevelEndsDoesNotShowThroughTheWinScreen) {
    Enter("Workshop");
    const auto strip = Find<ExtraHintPanelManager>("ExtraHintPanel");
    strip->SetExtraHint("hint_workshop_chime");
    Wait(2.2f);
    // Makes sure that the strip is out before the win; otherwise the last check would prove
    // nothing.
    ASSERT_GT(strip->Rect().Position().y, 0);
    Win();
    Wait(10);
    EXPECT_FLOAT_EQ(strip->Rect().Position().y, 0);
}

} // namespace
} // namespace fennow
