/*
 * Follows the player's progress along the route and the choice of the next location, during the
 * route and after it. SetCurrentStep() moves on and saves both the step's name and its index; a
 * restart finds its place from these. GetLocationOnRoute() then weighs the required stars, the
 * final story and, once that is over, what is left to replay.
 */
#include "core/helpers/Results.h"
#include "tests/core/CoreTest.h"

namespace fennow {
namespace {

using namespace HelpFunctions;
using namespace testing;
using RouteTest = CoreTest;

TEST_F(RouteTest, AdvancesToItsEndAndSurvivesRestarts) {
    Restart();
    EXPECT_EQ(App().CurrentStep(), "a");
    EXPECT_EQ(Saved().GetString("showOnMapGasStation"), "true");
    EXPECT_FALSE(App().IsLocationOpened("Shop"));
    // Loft's route point has no step, so the route does not hold it back.
    EXPECT_TRUE(App().IsLocationOpened("Loft"));

    EXPECT_TRUE(App().SetCurrentStep());
    // Step b both shows and hides Shop; showing wins, and of the two hidden names just GasStation
    // goes.
    EXPECT_EQ(Saved().GetString("showOnMapShop"), "true");
    EXPECT_EQ(Saved().GetString("showOnMapGasStation"), "false");
    EXPECT_EQ(Saved().GetString("showImageOnMapfog"), "false");
    MarkLocationPaid("Shop");
    // MansionGate comes earlier but is a bridge and is passed over.
    EXPECT_EQ(App().GetNextNotBridgeLocation(0), "MansionYard");

    Restart();
    EXPECT_EQ(App().CurrentStepIndex(), 1);
    // From index 1 the calls lead to 2, 3 and then 4, the end, where the answer turns false. The
    // fourth call changes nothing: PassedLevelsCount is 4 for the four steps completed, not 5.
    for (const bool goesOn : {true, true, false, false}) EXPECT_EQ(App().SetCurrentStep(), goesOn);
    EXPECT_EQ(Saved().GetInt("PassedLevelsCount"), 4);
    EXPECT_TRUE(Saved().HasKey("Event3LevelCompleted"));

    Restart();
    EXPECT_EQ(App().CurrentStep(), routeEnded);
    // The end is one past the last step, whose index is 3.
    EXPECT_EQ(App().CurrentStepIndex(), 4);
    EXPECT_EQ(App().GetLocationOnRoute(), "") << "the final story comes first";
    EXPECT_EQ(App().SessionCount(), 3);

    Saved().DeleteAll();
    App().ResetProgress();
    EXPECT_EQ(App().CurrentStep(), "a");
}

TEST_F(RouteTest, ASaveThatDoesNotFitTheRouteGoesOnFromItsIndex) {
    // The saved name fits no step, so the index decides, limited to 0 to 4: 40 becomes the end and
    // -7 the first step.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"renamed", 2, "c"}, {"", 1, "b"}, {"renamed", 40, routeEnded}, {"", -7, "a"}};
    Saved().SetFloat("Stars_LShop", 4);
    for (const auto& [step, index, expected] : cases) {
        Saved().SetString("routeStep", step);
        Saved().SetInt("routeStepIndex", index);
        Restart();
        EXPECT_EQ(App().CurrentStep(), expected);
        EXPECT_EQ(App().CurrentStepIndex(), std::clamp(index, 0, 4));
    }
    EXPECT_EQ(GetStarsForLevel("Shop"), 4);

    // An unknown step is logged and ignored; the last case above left the route at "a".
    App().SetCurrentStep("nowhere");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere")));
    EXPECT_EQ(App().CurrentStep(), "a");
}

TEST_F(RouteTest, AnUnreadableRouteMeansFreeOrder) {
    files.Write("Images/Map/route.xml", "<route");
    Restart();
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("In: Images/Map/route error: ")));
    EXPECT_FALSE(App().SetCurrentStep());
    EXPECT_EQ(App().CurrentStep(), "");

    // Without a route the index wins over the name, so 5 leads to MansionYard and not to Shop.
    // With a route the name would win.
    App().MoveToLevel(5, false, "Shop");
    FinishMove();
    EXPECT_EQ(Scenes().Active().name, "MansionYard");
    EXPECT_EQ(App().GetNextLocation(), 5);
}

TEST_F(RouteTest, StarsHoldBackTheNextLocation) {
    Server().served = {{"varRequiredPreviousStars", "5:3,1:2"}};
    Restart();
    // Both pairs reach Loft, and the order in the text decides, not the higher number. MansionGate
    // has previousStars="0" in the map, which overrules the pairs.
    EXPECT_EQ(App().GetRequiredStarsForLevel("Loft"), 2) << "the later pair wins";
    EXPECT_EQ(App().GetRequiredStarsForLevel("MansionGate"), 0);

    App().SetCurrentStep();
    SetStarsForLevel("GasStation", 1.5f);
    // Shop needs 2 stars in GasStation, which has 1.5, so the player is sent back there; the
    // argument true leaves the stars out of account. Another 0.5 adds up to 2 and opens Shop.
    EXPECT_EQ(App().GetLocationOnRoute(), "GasStation");
    EXPECT_EQ(App().GetLocationOnRoute(true), "Shop");
    SetStarsForLevel("GasStation", 0.5f);
    EXPECT_EQ(App().GetLocationOnRoute(), "Shop");

    // One unreadable pair leaves every location asked for here without a requirement. Two lookups
    // still log a single error.
    Server().served = {{"varRequiredPreviousStars", "1:x"}};
    Restart();
    EXPECT_EQ(App().GetRequiredStarsForLevel("Loft"), 0);
    EXPECT_EQ(App().GetRequiredStarsForLevel("Shop"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Error parsing varRequiredPreviousStars")) << "once for one value";
}

TEST_F(RouteTest, NoLocationAsksForMoreStarsThanALocationHolds) {
    Server().served = {{"varRequiredPreviousStars", "1:6"}};
    Restart();
    App().SetCurrentStep();
    SetStarsForLevel("GasStation", 2);
    SetStarsForLevel("GasStation", 2);
    EXPECT_EQ(App().GetLocationOnRoute(), "GasStation");
    // The sum was 4 and stops at the maximum of 5. A requirement of 6 could never be met, so it is
    // lowered to 5; otherwise the route would be stuck at Shop.
    SetStarsForLevel("GasStation", 2);
    EXPECT_EQ(App().GetLocationOnRoute(), "Shop");
    EXPECT_EQ(App().GetRequiredStarsForLevel("Shop"), 5);
    EXPECT_EQ(App().GetRequiredStarsForLevel("MansionYard"), 5);
    // Read on every drawing of the map, and named once.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr(R"(varRequiredPreviousStars "1:6", for location 2, asks for 6 stars)")));
}

TEST_F(RouteTest, DifferencesAndPairsHaveTheirOwnChoiceOfReplay) {
    for (const char* name : {"GasStation", "Shop", "MansionYard"}) WriteLevel(name, R"(game_type="diff")");
    for (const char* name : {"Windowsill", "Loft"}) WriteLevel(name, R"(game_type="pairs")");
    files.Write("Images/Map/stand.xml", R"(<stand><reward location="Windowsill"/>
        <reward location="GasStation"/><reward location="GasStation"/></stand>)");
    // 999 is also the maximum assumed where none is stored, so GasStation has no unplayed item
    // left, while MansionYard with 990 has.
    Saved().SetInt("PlayedItemsCount_GasStation", 999);
    Saved().SetInt("FindGameShop", 2);
    Saved().SetInt("PlayedItemsCount_MansionYard", 990);
    Restart();
    EXPECT_EQ(App().GetLocationDiffWithLessPassesAndStandItems(), "MansionYard") << "the shop has earned more";
    // Windowsill has a reward on the stand and Loft has none.
    EXPECT_EQ(App().GetLocationPairsWithLessStandItems(), "Loft");
    EXPECT_EQ(App().GetPuzzleLocation(), "GasStation");
    Saved().SetInt("FindGameGasStation", 1);
    EXPECT_FALSE(App().HaveNewUnlockedPuzzleLocation());
}

TEST_F(RouteTest, ReplayPrefersUnplayedItemsThenMissingRewards) {
    WriteLevel("Loft", R"(game_type="rotation")");
    files.Write("Images/Map/stand.xml", R"(<stand><reward location="Shop"/><reward location="Shop"/>
        <reward location="Loft"/><reward location="Loft"/></stand>)");
    Saved().SetString("routeStep", routeEnded);
    Saved().SetInt("isLastDialogShown", 1);
    // Each of these locations starts with all 10 items played; the two lines after the loop then
    // reopen GasStation with 2 items left and Windowsill with 7.
    for (const std::string name : {"GasStation", "Shop", "MansionYard", "Windowsill"}) {
        Saved().SetInt("MaxPlayedItemsCount_" + name, 10);
        Saved().SetInt("PlayedItemsCount_" + name, 10);
    }
    Saved().SetInt("PlayedItemsCount_GasStation", 8);
    Saved().SetInt("PlayedItemsCount_Windowsill", 3);
    Restart();

    const std::tuple<const char*, const char*, int> turns[] = {{"Windowsill", "PlayedItemsCount_Windowsill", 10},
                                                               {"GasStation", "PlayedItemsCount_GasStation", 10},
                                                               {"Shop", "FindGameShop", 2},
                                                               {"Loft", "FindGameLoft", 2}};
    // Every turn uses up the location just offered, so that the next best must follow: first the
    // one with the most unplayed items, then those that still lack their two rewards.
    for (const auto& [offered, key, exhausted] : turns) {
        EXPECT_EQ(App().GetLocationOnRoute(), offered);
        Saved().SetInt(key, exhausted);
    }
    // With this mark and isLastDialogShown both set, the move reaches Shop and not the final
    // story. The current location must never be drawn; forty draws make it unlikely that this
    // holds by mere luck.
    Saved().SetInt("finalScriptShown", 1);
    Go(3);
    for (int draw = 0; draw < 40; ++draw) EXPECT_THAT(App().GetRandomLocation(), Not(AnyOf("", "Shop")));
}

} // namespace
} // namespace fennow
