/*
 * Checks the panel on which the player picks a location and a mode. ReachStep sets how far the
 * route has got and, if given, the stars earned; Open then enters the map and shows the panel,
 * whose current location, mode and labels are compared. The arrows change the location, a first
 * tap on a mode selects it, and a second tap or the play button loads the level.
 */
#include "menus/ChooseModePanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "menus/MainMenuObjectHolder.h"
#include "tests/menus/MenuTest.h"

#include <map>

namespace fennow {
namespace {

class ChooseModePanelTest : public MenuTest {
protected:
    // The panel is looked up through the scene's holder at each call, so do not keep the reference
    // across a change of scene.
    static ChooseModePanel& Panel() { return *MainMenuObjectHolder::InScene()->modePanel->Get<ChooseModePanel>(); }
    static bool IsUsable(const std::string& arrow) { return Find<Button>(arrow)->interactable; }
    void Open(const std::string& location, GameType mode = GameType::FindObject) {
        EnterMap();
        Panel().OpenPanelForLocation(location, mode);
        Wait(0.7f);
    }
};

TEST_F(ChooseModePanelTest, TheFirstTapSelectsAModeAndTheSecondPlaysIt) {
    // Of five stars 2.5 are earned, which gives 50% and a half-filled third star.
    ReachStep(2, 2.5f);
    // Marks the night mode as not yet played here, so it carries the triple stars while the puzzle
    // mode does not.
    Prefs().SetInt("GasStation_modeDarkMode", 0);
    Open("GasStation");
    EXPECT_EQ(TextOf("ModePanel/Percent"), "50%");
    EXPECT_FLOAT_EQ(Seen("ModePanel/Star3/Fill")->Get<Image>()->fill, 0.5f);
    EXPECT_TRUE(Find("NightMode/TripleStars"));
    EXPECT_FALSE(Find("PuzzleMode/TripleStars"));

    Choose("NightMode");
    EXPECT_EQ(TextOf("ModePanel/Description"), "Night");
    Tap("NightMode");
    WaitUntil("GasStation");
    EXPECT_EQ(App().gameType, GameType::DarkMode);
}

TEST_F(ChooseModePanelTest, OtherModesNeedOnePass) {
    ReachStep(2);
    Open("VillageShop", GameType::Puzzle);
    // The puzzle was asked for, but the location has not been passed: a message comes up and the
    // list mode is selected instead.
    EXPECT_EQ(ActiveDialog(), "Dialog");
    EXPECT_EQ(Panel().currentMode->Name(), "ListMode");
    EXPECT_EQ(TextOf("ModePanel/Percent"), "0%");
}

TEST_F(ChooseModePanelTest, ModesThatNeedAPassLookLockedUntilThen) {
    const auto pictures = [] {
        std::map<std::string, std::string> shown;
        for (const char* mode : {"ListMode", "SilhouettesMode", "DifferencesMode", "NightMode", "PuzzleMode"})
            shown[mode] = Seen(std::string(mode) + "/Icon")->Get<Image>()->sprite->name;
        return shown;
    };
    // At step 2 GasStation has been passed and VillageShop has not, so one tap on the arrow shows
    // the same modes in both states.
    ReachStep(2);
    Open("VillageShop");
    const auto unpassed = pictures();
    Choose("PreviousLocation");
    ASSERT_EQ(Panel().currentLevelName, "GasStation");
    const auto passed = pictures();
    EXPECT_EQ(unpassed.at("ListMode"), passed.at("ListMode"));
    for (const char* mode : {"SilhouettesMode", "DifferencesMode", "NightMode", "PuzzleMode"})
        EXPECT_NE(unpassed.at(mode), passed.at(mode)) << mode << " looks the same, open or locked";
    Choose("NightMode");
    EXPECT_TRUE(Find("NightMode/Selected"));
    // Selecting a mode adds a mark of its own and must leave the icon unchanged.
    EXPECT_EQ(Seen("NightMode/Icon")->Get<Image>()->sprite->name, passed.at("NightMode"));
}

TEST_F(ChooseModePanelTest, TheBonusLocationOffersOnlyItsPuzzleAndNoShortCut) {
    ReachStep(9);
    Open("Attic");
    EXPECT_FALSE(Find("ListMode") || Find("SilhouettesMode"));
    Choose("PreviousLocation");
    EXPECT_EQ(Panel().currentLevelName, "Windowsill") << "the route has got no further";
    EXPECT_TRUE(Find("ListMode/Selected"));
    // The night mode is requested, yet this location has to start its puzzle.
    Panel().OpenPanelForLocation("Attic", GameType::DarkMode);
    Wait(0.7f);
    Tap("PlayModeButton");
    WaitUntil("Attic");
    EXPECT_EQ(App().gameType, GameType::Puzzle);
}

TEST_F(ChooseModePanelTest, ALocationThatLacksStarsGivesWayToTheOneBefore) {
    // This is the next float above 0.4. Times 20 it comes to slightly more than 8, which rounding
    // up would show as 9%.
    ReachStep(2, std::nextafter(0.4f, 1.f));
    Open("VillageShop");
    EXPECT_EQ(TextOf("ModePanel/Percent"), "8%") << "stars that were added up are seldom exact";
    EXPECT_EQ(Panel().currentLevelName, "GasStation");
    EXPECT_THAT(TextOf("MissingStars"), testing::HasSubstr("one more"));
    EXPECT_FALSE(IsUsable("PreviousLocation"));
    EXPECT_FALSE(IsUsable("NextLocation"));
}

TEST_F(ChooseModePanelTest, TheArrowsSkipBridgesAndStopWhereTheRouteHasGot) {
    // The bridge MansionGate lies between VillageShop and MansionYard, and the arrows pass over it
    // in both directions.
    ReachStep(4);
    Open("VillageShop");
    Choose("NextLocation");
    EXPECT_EQ(Panel().currentLevelName, "MansionYard");
    EXPECT_FALSE(IsUsable("NextLocation"));
    Choose("PreviousLocation");
    EXPECT_EQ(Panel().currentLevelName, "VillageShop");
}

TEST_F(ChooseModePanelTest, InALevelTheBackKeyLeadsToTheMap) {
    ReachStep(2);
    Play("open GasStation FindObject\nwait 1");
    // A level has its own ModePanel, hidden below its DialogCanvas, so it is looked up there and
    // not through the holder of the map.
    const Ref<Object> panel = Named("DialogCanvas")->FindBelow("ModePanel", Hidden::Include);
    panel->Get<ChooseModePanel>()->OpenPanelForLocation("GasStation", GameType::FindObject);
    Play("wait 1\nkey Escape\nuntil MainMenu 5");
}

} // namespace
} // namespace fennow
