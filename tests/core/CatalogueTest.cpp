/*
 * Checks how level, map and stand files turn into the answers that the controller and the
 * HelpFunctions give. A test rewrites one of the files laid down by CoreTest, calls Restart() to
 * have it read, and then asks. What a broken file costs depends on its kind: a level file costs
 * one logged error and its location stays listed, while a map ends the start.
 */
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "tests/core/CoreTest.h"

namespace fennow {
namespace {

using GameSettings::LevelType;
using namespace HelpFunctions;
using namespace testing;
using CatalogueTest = CoreTest;

TEST_F(CatalogueTest, ReadsLevelFilesWithTheirFallbacks) {
    WriteLevel("GasStation", R"(game_type="Pairs" drawInactive="true" items_to_find="7" auto_welldone="NO")");
    // Here items_to_find and drawInactive are child elements with their values in count and value;
    // the station gives both as plain attributes.
    WriteLevel("Shop", R"(game_type="swapable_x" baseScore="5")",
               R"(<items_to_find count="9"/><drawInactive value="0"/>)");
    WriteLevel("Loft", R"(game_type="diff")");
    Restart();

    // A baseScore that is left out reads as -1. The station's drawInactive attribute does not turn
    // DrawInactive on, while the "diff" level has it on without asking.
    const LevelParameters station = App().GetLevelParameters("GasStation").value();
    EXPECT_EQ(station.LevelType, LevelType::Other);
    EXPECT_FALSE(station.DrawInactive);
    EXPECT_EQ(station.ItemsToFind, 7);
    EXPECT_EQ(station.BaseScore, -1);
    const LevelParameters shop = App().GetLevelParameters("Shop").value();
    EXPECT_EQ(shop.LevelType, LevelType::Puzzle);
    EXPECT_FALSE(shop.DrawInactive);
    EXPECT_EQ(shop.ItemsToFind, 9);
    EXPECT_TRUE(App().GetLevelParameters("Loft")->DrawInactive);
    EXPECT_FALSE(AppController::ShowAutoWellDoneForLevel("GasStation"));
    EXPECT_TRUE(AppController::ShowAutoWellDoneForLevel("Shop"));

    // Loft is offered as soon as its unlocked mark is saved, with no restart between. A FindGame
    // value of 1 is then enough for it to be new no longer.
    EXPECT_EQ(App().GetPuzzleLocation(), "");
    Saved().SetInt("location_Loft_unlocked", 1);
    EXPECT_EQ(App().GetPuzzleLocation(), "Loft");
    Saved().SetInt("FindGameLoft", 1);
    EXPECT_FALSE(App().HaveNewUnlockedPuzzleLocation());
}

TEST_F(CatalogueTest, ALocationWithABrokenLevelFileKeepsItsPlace) {
    // Cut, and with its one element renamed.
    for (const char* level : {"<scene", "<scone name=\"Shop\"/>"}) {
        SCOPED_TRACE(level);
        files.Write("Levels/Shop.xml", level);
        Restart();
        // TakeErrors() also empties the list, so the check at the end of the loop sees just the
        // error of the lookup by name.
        EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("In: Levels/Shop error: ")));

        // Were the broken location dropped, MansionGate would slide from 4 to 3. Just the lookup
        // of Shop by name changes: it logs an error and answers 1, the index of the menu.
        EXPECT_EQ(GetSceneIndex("MansionGate"), 4);
        EXPECT_EQ(GetSceneName(3), "Shop");
        EXPECT_EQ(GetSceneName(8), "LoadScreen");
        EXPECT_EQ(GetSceneName(9), "");
        EXPECT_EQ(GetLocationIndex("LoadScreen"), -10);
        EXPECT_EQ(GetSceneIndex("Shop"), 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"Shop\"")));
    }
}

TEST_F(CatalogueTest, AMapThatCannotBeReadEndsTheStartAndLeavesTheSaveAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<map><location name="Shop" roundToMax="many"/></map>)", "roundToMax"},
        {R"(<map><location name="Shop"/><location name="Shop"/></map>)", "Shop"},
        {"<map><location", "gamemap"},
    };
    for (const auto& [map, culprit] : cases) {
        files.Write("Images/Map/gamemap.xml", map);
        // The exception reaches the caller of Restart(), and the exit code is set as well.
        // SessionsCount is still absent afterwards, so the start broke off before the session was
        // counted in the save.
        EXPECT_ANY_THROW(Restart());
        EXPECT_EQ(Running().exitCode, 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Images/Map/gamemap"), HasSubstr(culprit))));
        EXPECT_FALSE(Saved().HasKey("SessionsCount"));
    }
}

TEST_F(CatalogueTest, CountsTheStandRewardsEarned) {
    files.Write("Images/Map/stand.xml", R"(<stand><reward location="Shop" name="cup"/>
        <reward location="Shop" name="watch" timeout="60"/><reward location="Loft" timeout="90"/></stand>)");
    Restart();
    // The cup has no timeout, so Shop lists just the 60 of its watch; the 90 belongs to Loft.
    EXPECT_THAT(AppController::GetTimeoutForLevel("Shop"), ElementsAre(60));
    EXPECT_TRUE(AppController::CheckAchievement("cup", "Shop"));
    EXPECT_FALSE(AppController::CheckAchievement("cup", "Loft"));

    // One pass with 3.5 stars earns two rewards; a second pass and a find within 60 bring the
    // count to four.
    SetPassCountForLevel("Shop");
    SetStarsForLevel("Shop", 3.5f);
    EXPECT_EQ(AppController::GetStandItemCountForLevel("Shop"), 2);
    SetPassCountForLevel("Shop");
    SetFindInTime("Shop", 60);
    EXPECT_EQ(AppController::GetStandItemCountForLevel("Shop"), 4);
}

} // namespace
} // namespace fennow
