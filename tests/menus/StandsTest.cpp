/*
 * Checks the stand of rewards in its two places, the menu and the win screen. Progress comes
 * either from playing a level with Enter and Win, or from preferences written before the menu
 * loads. A reward is found by an object name made of location and kind, and the name of its sprite
 * tells whether it still shows a box or the thing that was earned. The same progress also decides
 * which bonus location is open, so several tests compare GetPuzzleLocation as well.
 */
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/stands/StandItemController.h"
#include "tests/levelui/LevelUiTest.h"

namespace fennow {
namespace {

class Stands : public LevelUiTest {
protected:
    // Restarts the game, so whatever the stand has to show must be saved before this call. The
    // panel is activated directly through the input manager once the story is passed, and the last
    // wait lets it finish opening.
    void OpenMenuStand() {
        Restart();
        Step(2);
        Scenes().Load(menuSceneName);
        WaitUntil(menuSceneName);
        PassStory();
        KeyInputManager::Instance->ActivateDialog(MainMenuObjectHolder::InScene()->standPanel);
        Wait(0.6f);
    }

    static std::string PictureOf(const std::string& reward) { return Find<Image>(reward)->sprite->name; }
};

TEST_F(Stands, ABoxIsGivenOnceAndMayUnlockTheBonusLevel) {
    Enter("ClockTower");
    Win();
    ASSERT_EQ(EndScreenController::Instance->lootboxes.size(), 1);
    EXPECT_EQ(EndScreenController::Instance->lootboxes.front().LootboxID, "ClockTower_FirstPass");
    EXPECT_EQ(App().GetPuzzleLocation(), "Attic");
    EXPECT_FALSE(Find("Study_FirstPass"));

    // A second win must again give exactly one box, now the one for the second pass. The first
    // reward keeps its earned picture.
    Reenter("ClockTower");
    Win();
    ASSERT_EQ(EndScreenController::Instance->lootboxes.size(), 1);
    EXPECT_EQ(EndScreenController::Instance->lootboxes.front().LootboxID, "ClockTower_SecondPass");
    EXPECT_EQ(PictureOf("ClockTower_FirstPass"), "winding-crank");
}

TEST_F(Stands, TheMenuShowsWhatIsEarnedAndGrantsWhatWasNeverSeen) {
    Preferences& saved = *platform.preferences;
    saved.SetInt("FindGameGasStation", 1);
    saved.SetFloat("Stars_LGasStation", 4.9f);
    saved.SetInt("FindInTimeGasStation90", 1);
    saved.SetFloat("Stars_LVillageShop", 5);
    // This is the nearest float below 5. It must count as five stars, while the 4.9 of GasStation
    // must not, so that one keeps its lootbox picture.
    saved.SetFloat("Stars_LMansionYard", 4.9999995f); // five, as a sum of tenths once stored it
    // The pass is saved without a win screen ever having shown its box, so the Attic has to be
    // granted by the menu itself.
    saved.SetInt("FindGameClockTower", 1);
    OpenMenuStand();
    for (const auto& [reward, picture] : {std::pair{"GasStation_FirstPass", "road-map"},
                                          {"GasStation_SecondPass", "lootbox_bronze"},
                                          {"GasStation_ThreeStars", "lootbox"},
                                          {"GasStation_Timer", "car-horn"},
                                          {"VillageShop_ThreeStars", "piggy-bank"},
                                          {"MansionYard_ThreeStars", "weather-vane"}})
        EXPECT_EQ(PictureOf(reward), picture) << reward;
    EXPECT_FALSE(Find("WaitingBox"));
    EXPECT_EQ(App().GetPuzzleLocation(), "Attic");
}

TEST_F(Stands, ARewardLeadsToItsLocationUnlessThatIsLocked) {
    OpenMenuStand();
    Tap("VillageShop_FirstPass");
    EXPECT_EQ(OpenDialog(), "Dialog");
    PressKey(Key::Escape);
    Wait(0.6f);
    Tap("GasStation_Timer");
    EXPECT_EQ(OpenDialog(), "ModePanel");
    // The reward for the timer preselects its 90 seconds. Closing the panel has to take that
    // choice back.
    EXPECT_EQ(Prefs().GetInt("timer"), 90);
    Wait(0.6f);
    PressKey(Key::Escape);
    EXPECT_EQ(Prefs().GetInt("timer"), 0) << "or it would run in whatever is played next";
}

TEST_F(Stands, WithoutModesARewardExplainsItselfAndStartsTheLevel) {
    const Flipped flipped(GameSettings::haveModes, false);
    OpenMenuStand();
    Tap("GasStation_Timer");
    Wait(0.6f);
    // The 90 seconds of the timer reward, written as minutes and seconds.
    EXPECT_THAT(TextOf("StandConfirmDialog/Panel/Content/InfoText"), testing::HasSubstr("01:30"));
    Tap("PlayReward");
    WaitUntil("BackgroundArt");
    EXPECT_EQ(HelpFunctions::GetSceneName(), "GasStation");
    EXPECT_TRUE(HelpFunctions::IsLocationPaid("GasStation"));
}

TEST_F(Stands, TheMenuStandOpensOnItsFirstCardOrOnTheCardOfTheLocationPlayedLast) {
    for (const char* played : {"", "GasStation", "MansionYard", "Kitchen", "ClockTower"}) {
        SCOPED_TRACE(played);
        Restart();
        // The empty name stands for a save in which nothing was played last.
        if (*played) App().SetLastPlayedLevel(HelpFunctions::GetSceneIndex(played));
        OpenMenuStand();
        const Bounds view = Named("StandPanel/Panel/Content")->Rect().WorldBounds();
        const Bounds first = Named("GasStationCard")->Rect().WorldBounds();
        const Bounds last = Named("ClockTowerCard")->Rect().WorldBounds();
        if (!*played) {
            EXPECT_NEAR(first.x, view.x, 1);
            continue;
        }
        const Bounds card = Named(std::string(played) + "Card")->Rect().WorldBounds();
        EXPECT_EQ(card.Intersection(view), card) << "the card of the location is not wholly in view";
        // Both edges scroll together, so the difference does not depend on where the row stands.
        // If the card ends 800 to the right of the first card's left edge and the view is 1000
        // wide, both fit and the row must not scroll at all.
        const bool fitsBesideFirst = card.Max().x - first.x <= view.width;
        // Near the end the row cannot scroll far enough to bring the card to the left edge, so
        // being wholly in view is enough there.
        const bool atTheEnd = last.Max().x <= view.Max().x + 1;
        if (fitsBesideFirst) {
            EXPECT_NEAR(first.x, view.x, 1) << "the first card is not in view";
        } else if (!atTheEnd) {
            EXPECT_NEAR(card.x, view.x, 1) << "the stand does not open on the card";
        }
    }
}

TEST_F(Stands, TheWinScreensPanelOpensOnThisLocationAndMovesByOneCard) {
    Enter("Kitchen");
    Win();
    OpenLootboxes();
    Tap("StandButton");
    Wait(0.6f);
    EXPECT_TRUE(PointOn(*Named("KitchenCard/CardPicture")));
    const Vec2 place = Named("KitchenCard")->Rect().WorldPosition();
    Tap("NextCollection");
    // The next card must take the very place the Kitchen card had.
    EXPECT_LT(Distance(Named("StudyCard")->Rect().WorldPosition(), place), 1);
    Tap("StandPanel/Panel/CloseButton");
    EXPECT_EQ(OpenDialog(), "EndScreen");
}

} // namespace
} // namespace fennow
