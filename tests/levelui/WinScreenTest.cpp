/*
 * Checks what follows a win: the star row and counter, the lootboxes and their awards, the tips,
 * Replay, and the panel that suggests a rating, another game or another mode. Most tests prepare
 * preferences or served values, enter a location, call Win and tap the boxes away, then compare
 * what the screen shows with what was stored. The waits matter, because stars, boxes and tips are
 * animated and take taps only at certain moments.
 */
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/ui/Image.h"
#include "levelui/endscreen/GetMoreStarsPanel.h"
#include "levelui/endscreen/PromptPanelManager.h"
#include "levelui/endscreen/StarsCounterManager.h"
#include "menus/stands/StandItemController.h"
#include "tests/levelui/LevelUiTest.h"
#include "tests/support/ScreenShapes.h"

namespace fennow {
namespace {

using WinScreen = LevelUiTest;
using Offer = PromptPanelManager::PromptType;

TEST_F(WinScreen, APassCountsOnceAndTheRowFillsToWhatIsStored) {
    // This value is not a number. The win must still go through, and the error may be reported
    // just once although Win is called twice.
    Serve("starsDifficulty", "steep");
    Enter("Study");
    const int step = App().CurrentStepIndex();
    Win();
    // A second win on the same screen must neither count another pass nor advance the route again.
    Win();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("starsDifficulty")));
    EXPECT_EQ(HelpFunctions::GetPassCountForLevel("Study"), 1);
    EXPECT_EQ(App().CurrentStepIndex(), step + 1);

    const float stored = HelpFunctions::GetStarsForLevel("Study");
    ASSERT_GE(stored, 0.5f);
    // Gives the row time to fill. The fills of the single stars add up to the stored value, so 2.5
    // stars would show as 1, 1 and 0.5.
    Wait(4);
    float shown = 0;
    for (const Ref<Image>& star : EndScreenController::Instance->stars) shown += star->fill;
    EXPECT_NEAR(shown, stored, 1e-4);
    // Five stars are 100 percent, so a star counts for 20 and 2.5 stars read as 50%.
    EXPECT_EQ(TextOf("StarsPercent"), std::to_string(std::lround(stored * 20)) + "%");
}

TEST_F(WinScreen, TheTipOnMissingStarsComesOnEveryFourthScreen) {
    // The served requirement is more than one win in GasStation can meet, which keeps Next faded
    // to half its opacity in all five rounds.
    Serve("varRequiredPreviousStars", "1:5");
    Enter("GasStation");
    std::string tips;
    for (int pass = 0; pass < 5; ++pass) {
        // Forgets the stars of the round before, so that they do not add up and meet the
        // requirement.
        Prefs().DeleteKey("Stars_LGasStation");
        Win();
        tips += Find("GetMoreStarsBubble") ? "!" : ".";
        EXPECT_EQ(Find<Image>("Next")->color.a, 0.5f);
        // The fifth round stays on its win screen, which the checks after the loop need.
        if (pass < 4) Reenter("GasStation");
    }
    // The tip comes on the first screen, stays away for three and returns on the fifth.
    EXPECT_EQ(tips, "!...!");
    EXPECT_THAT(TextOf("GetMoreStarsBubble"), testing::ContainsRegex("need [45] more ★"));

    Named("EndScreen")->GetBelow<GetMoreStarsPanel>(Hidden::Include)->StartGetMoreStarsPanel();
    Wait(1.1f);
    EXPECT_EQ(TextOf("StarsMissing"), TextOf("GetMoreStarsBubble"));
    TapCorner();
    EXPECT_NE(OpenDialog(), "GetMoreStarsPanel");
}

TEST_F(WinScreen, ReplayWaitsForTheLootboxes) {
    Enter("VillageShop");
    // With the stored value at 0, this win also earns the box for speed, so two boxes have to be
    // opened before the replay.
    HelpFunctions::SetFindInTime("VillageShop", 0);
    Win();
    Tap("Replay");
    // After one second the first box is still opening and ignores the tap. Another 0.6 seconds
    // later, 1.6 in all, the same tap brings up the second box.
    Wait(1);
    TapCorner();
    EXPECT_EQ(TextOf("BoxTitle"), "Congratulations!") << "a box cannot be dismissed while it opens";
    Wait(0.6f);
    TapCorner();
    EXPECT_EQ(TextOf("BoxTitle"), "A reward for speed");
    OpenLootboxes();
    EXPECT_EQ(OpenDialog(), "ModePanel");
}

TEST_F(WinScreen, AwardsSayHowMuchTheyBringAndOneTooManyIsReported) {
    using enum GameSettings::AwardType;
    Enter("Study");
    Win();
    // The awards are swapped before the tap that opens the box. The fourth is one more than a box
    // may hold, so it has to be reported while the others are still shown.
    EndScreenController::Instance->lootboxes.front().Awards = {
        {Energy, "20"}, {PreviewHints, "3"}, {Puzzle, "Attic"}, {Artefact}};
    TapCorner();
    WaitUntil("Award3");
    EXPECT_EQ(TextOf("Award1"), "Energy: +20");
    EXPECT_EQ(TextOf("Award2"), "Picture hints: +3");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("problem with awards for #1 lootbox")));
    OpenLootboxes();
    EXPECT_EQ(OpenDialog(), "EndScreen");
}

TEST_F(WinScreen, TheArtefactOfAStandRewardIsCalledByItsName) {
    Enter("GasStation");
    Win();
    ASSERT_FALSE(EndScreenController::Instance->lootboxes.empty());
    TapCorner();
    WaitUntil("Award1");
    Wait(0.5f);
    EXPECT_EQ(TextOf("Award1"), "Road map");
}

class FirstWinScreen : public LevelUiTest, public testing::WithParamInterface<ScreenShape> {
protected:
    // The base constructor has already run and marked these tips as seen, so deleting the key here
    // makes them appear again.
    FirstWinScreen() {
        UseShape(*this, GetParam());
        platform.preferences->DeleteKey("endscreenInfoPanelShown");
    }
};

TEST_P(FirstWinScreen, TheTipsOnTheScoreAndTheButtonsLeaveTheRewardsInSight) {
    for (const char* location : {"Attic", "Workshop", "GasStation"}) {
        SCOPED_TRACE(location);
        Enter(location);
        Win();
        Wait(1);
        ASSERT_EQ(OpenDialog(), "InfoPanel");
        std::vector<Ref<Object>> rewards{Named("StandButton")};
        const Ref<Object> row = Named("StandInLinePanel");
        // A row without rewards shows a notice in their place, and the tips must not cover that
        // either.
        if (const Ref<Object> none = row->FindBelow("NoRewards"); none && none->IsActive()) rewards.push_back(none);
        for (const Ref<StandItemController>& reward : row->GetAllBelow<StandItemController>())
            rewards.push_back(reward->Owner()->Parent());
        // Besides the stand button at least one thing must have been found in the row, or the
        // overlap checks would prove little.
        ASSERT_GT(rewards.size(), 1);
        for (const char* name : {"ScoreInfo", "ReplayInfo", "NextInfo"}) {
            // The tips come one after another: the tap at the end of the loop closes the current
            // one, and the next is then awaited.
            WaitUntil(name, 5);
            Wait(0.5f);
            const Bounds tip = Named(name)->Rect().WorldBounds();
            for (const Ref<Object>& reward : rewards)
                EXPECT_FALSE(Overlap(tip, reward->Rect().WorldBounds())) << name << " over " << reward->Name();
            TapCorner();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstWinScreen, EveryScreenShape(), NameOfShape);

TEST_F(WinScreen, AFoundStandItemComesFirst) {
    Enter("Study");
    // The found item has to be set before Win, so that the win screen can present it.
    App().SetFoundStandItem(1);
    Win();
    TapCorner();
    EXPECT_EQ(OpenDialog(), "StandDialog");
    Wait(1.5f);
    // A press without a release, followed by a single step, must be enough to close the dialog.
    Press({5, 5});
    Step();
    EXPECT_EQ(OpenDialog(), "EndScreen");
}

TEST_F(WinScreen, WithStarsPerPassTheCounterRollsOn) {
    const Flipped flipped(GameSettings::useNewStarsLogic, false);
    // Starting from 99, one more star carries through all the digits: the strips have to roll to
    // 1, 0 and 0.
    for (const char* key : {"starsCount", "startStarsCount"}) platform.preferences->SetInt(key, 99);
    Enter("Study");
    Win();
    Wait(3);
    EXPECT_FALSE(Find("StarRow"));
    EXPECT_EQ(HelpFunctions::GetStarsForLevel("Study"), 1);
    EXPECT_EQ(Prefs().GetInt("startStarsCount"), 100);
    // The children of a strip are its digits in order, so the child at the index of the digit must
    // lie level with the middle of the counter.
    for (const auto& [strip, digit] : {std::pair{"Hundreds", 1}, {"Tens", 0}, {"Units", 0}})
        EXPECT_NEAR(Named(strip)->Child(digit)->Rect().WorldBounds().Center().y,
                    Named("StarsCounter")->Rect().WorldBounds().Center().y, 1);

    Rectangle& strip = Named("Hundreds")->Rect();
    const float before = strip.Position().y;
    Panel().Start(StarsCounterManager::MoveDigitTo(Named("Hundreds"), 0));
    Wait(3);
    // Three steps of 13 make 39, just short of the cell's 40, so a fourth is taken and the strip
    // ends 52 further on.
    EXPECT_FLOAT_EQ(strip.Position().y, before + 4 * 13) << "a cell of 40 takes four steps";
}

// A damaged or hand-edited save may hold the largest number; one more win must not turn it negative.
TEST_F(WinScreen, CountsAtTheLargestNumberStayThere) {
    constexpr int largest = std::numeric_limits<int>::max();
    // With the new star logic off, a win also adds to the two star counters, which brings them
    // under this test.
    const Flipped flipped(GameSettings::useNewStarsLogic, false);
    constexpr std::array counts{"SessionsCount",          "ScenesPlayedFromLastAD",        "AchivLevelsWithoutHint",
                                "PlayedItemsCount_Study", "AchivLevelsWithoutBlackScreen", "starsCount",
                                "startStarsCount"};
    for (const char* key : counts) platform.preferences->SetInt(key, largest);
    Enter("Study");
    Win();
    Wait(3);
    for (const char* key : counts) EXPECT_EQ(Prefs().GetInt(key), largest) << key;
}

class Prompt : public LevelUiTest {
protected:
    // The boxes are opened first, so that PromptButton can be tapped afterwards.
    Ref<PromptPanelManager> WinIn(const std::string& location) {
        Enter(location);
        Win();
        OpenLootboxes();
        return Find<PromptPanelManager>("PromptPanel");
    }

    std::vector<std::string>& Opened() { return As<ScriptedOpener>(platform.opener).opened; }
};

TEST_F(Prompt, TheRatingIsAskedForOnEverySixthScreenUntilItIsGiven) {
    // The base fixture marks the game as rated, which would suppress the offer under test.
    platform.preferences->DeleteKey("PlayerRatedGame");
    const auto prompt = WinIn("Library");
    std::string offers;
    // Win has already set the panel up once, so the type is read before each new call. The loop
    // reads six set-ups and leaves the seventh in place, which asks for the rating again and is
    // answered by the tap below.
    for (int setup = 0; setup < 6; ++setup) {
        offers += prompt->type == Offer::Rate ? "!" : ".";
        prompt->SetupPromptPanel();
    }
    EXPECT_EQ(offers, "!.....");

    Tap("PromptButton");
    EXPECT_EQ(Opened().size(), 1);
    // The first check comes before any new set-up, so the tap itself must have replaced the offer.
    // Seven rounds are more than the six after which it would return.
    for (int setup = 0; setup < 7; ++setup) {
        EXPECT_NE(prompt->type, Offer::Rate);
        prompt->SetupPromptPanel();
    }
}

TEST_F(Prompt, AnotherGameIsOfferedUntilItsPageIsOpened) {
    const auto prompt = WinIn("Library");
    // The offer may take several set-ups to come up; the limit of 50 keeps the loop finite if it
    // does not.
    for (int setup = 0; setup < 50 && prompt->type != Offer::CrossPromo; ++setup) prompt->SetupPromptPanel();
    EXPECT_TRUE(Find<Image>("PromptImage")->sprite);
    Tap("PromptButton");
    EXPECT_THAT(Opened(), testing::ElementsAre(testing::HasSubstr(prompt->currentPromoID)));
    // The opened game is stored under its ID and is not offered again, so the 20 set-ups that
    // follow suggest a mode.
    EXPECT_EQ(Prefs().GetString("DownloadedGamesID"), prompt->currentPromoID);
    for (int setup = 0; setup < 20; ++setup) {
        EXPECT_EQ(prompt->type, Offer::Mode);
        prompt->SetupPromptPanel();
    }
}

TEST_F(Prompt, OnlyUntriedModesAreSuggested) {
    for (const char* key : {"VillageShop_modeDifference", "VillageShop_modePuzzle"})
        platform.preferences->SetInt(key, 1);
    const auto prompt = WinIn("VillageShop");
    EXPECT_EQ(prompt->currentMode, GameType::FindObjectByImage);

    // Once this mode is marked as played too, the panel shows the location's picture without a
    // title, and its button opens the choice of modes.
    Prefs().SetInt("VillageShop_modeFindObjectByImage", 1);
    prompt->SetupPromptPanel();
    EXPECT_TRUE(Find("LocationImage") && !Find("PromptTitle"));
    Tap("PromptButton");
    EXPECT_EQ(OpenDialog(), "ModePanel");
}

TEST_F(Prompt, TheBonusLocationHasNoOtherModeToSuggest) {
    EXPECT_EQ(WinIn("Attic")->type, Offer::None);
}

} // namespace
} // namespace fennow
