/*
 * Checks what is kept about each location: stars, passes, played items and finds in time, along
 * with the hint bonus and the volumes. Results go in through the setters or straight into Saved(),
 * where the keys show the stored form. Some keys are built from an older number in place of the
 * location's name, and these are still read as a fallback.
 */
#include "core/helpers/Results.h"

#include "core/helpers/Pictures.h"
#include "tests/core/CoreTest.h"

namespace fennow {
namespace {

using namespace HelpFunctions;
using namespace testing;
using ResultsTest = CoreTest;

TEST_F(ResultsTest, StarsAddUpInTenthsToTheMaximum) {
    Restart();
    EXPECT_EQ(GetStarsForLevel("Shop"), -1);
    // The first gain replaces the -1 of an unplayed location. Totals go up to the next tenth: 0.01
    // becomes 0.1, and 3.9 + 1.04 = 4.94 becomes 5. The last gain stays at the maximum of 5.
    for (const auto& [gain, total] : {std::pair{0.01f, 0.1f}, {3.8f, 3.9f}, {1.04f, 5.f}, {2.f, 5.f}}) {
        SetStarsForLevel("Shop", gain);
        EXPECT_FLOAT_EQ(GetStarsForLevel("Shop"), total);
    }
    // The maximum was set twice but the location is counted once.
    EXPECT_EQ(App().AchivMaxStarsLevels(), 1);

    // Takes effect without a restart. In this mode the best pass counts, not the sum, and 3 is the
    // maximum; its second 3 does not count again.
    const Flipped bestPass(GameSettings::useNewStarsLogic, false);
    for (const float stars : {2.f, 3.f, 1.f, 3.f}) SetStarsForLevel("Loft", stars);
    EXPECT_EQ(GetStarsForLevel("Loft"), 3);
    EXPECT_EQ(App().AchivMaxStarsLevels(), 2);
}

TEST_F(ResultsTest, StarsThatAddUpToAWholeNumberAreThatNumber) {
    Restart();
    const struct {
        const char* location;
        std::vector<float> gains;
        float total;
    } runs[] = {{"Shop", {0.7f, 0.9f, 0.4f}, 2}, {"Loft", {0.6f, 2, 1.8f, 0.6f}, 5}};
    // Sums of floats such as 0.7 + 0.9 + 0.4 can miss the whole number by a hair. Rounded up to
    // tenths, a little over 2 would become 2.1, so the comparison here is exact.
    for (const auto& run : runs) {
        for (const float gain : run.gains) SetStarsForLevel(run.location, gain);
        EXPECT_EQ(GetStarsForLevel(run.location), run.total) << run.location;
        EXPECT_EQ(Saved().GetFloat(std::string("Stars_L") + run.location), run.total) << run.location;
    }
    EXPECT_EQ(App().AchivMaxStarsLevels(), 1);

    // What such runs stored before.
    Saved().SetFloat("Stars_LWindowsill", 4.9999995f);
    Saved().SetFloat("Stars_LMansionYard", 1.9999999f);
    EXPECT_EQ(GetStarsForLevel("Windowsill"), 5);
    EXPECT_EQ(GetStarsForLevel("MansionYard"), 2);
    // The stored 4.9999995 already counts as the maximum: a further star neither rewrites it nor
    // counts the location as newly completed.
    SetStarsForLevel("Windowsill", 1);
    EXPECT_EQ(Saved().GetFloat("Stars_LWindowsill"), 4.9999995f);
    EXPECT_EQ(App().AchivMaxStarsLevels(), 1);
}

TEST_F(ResultsTest, CountsPassesByModeAndEachPlayedItemOnce) {
    Restart();
    App().gameType = GameType::DarkMode;
    SetPassCountForLevel("Shop");
    EXPECT_EQ(Saved().GetInt("Shop_modeDarkMode"), 1);
    // Passes are kept apart by mode, and a mode never played gives -1, not 0.
    EXPECT_EQ(GetPassCountForLevel("Shop", GameType::Puzzle), -1);

    SetPlayedItemsForLevel("Shop", {"a"});
    // "a" is already stored and "b" comes twice, so just b and c are added, in the order of their
    // first appearance.
    SetPlayedItemsForLevel("Shop", {"b", "a", "c", "b"});
    EXPECT_EQ(Saved().GetString("PlayedItems_Shop"), "a,b,c,");
    EXPECT_EQ(GetPlayedItemsCountForLevel("Shop"), 3);
}

TEST_F(ResultsTest, TakesOverWhatTheFirstReleaseKeptByNumber) {
    Saved().SetFloat("Stars_L1", 1);
    Saved().SetFloat("Stars_L2", 2.5f);
    Saved().SetString("PlayedItems_3", "key,");
    Saved().SetInt("FindInTime360", 1);
    Restart();
    // Shop's older number is 2 and Loft's is 3; GasStation has none, so Stars_L1 is not taken for
    // its own. In "FindInTime360" the 3 is the location and the 60 the time.
    EXPECT_EQ(GetStarsForLevel("GasStation"), -1);
    EXPECT_EQ(GetStarsForLevel("Shop"), 2.5f);
    EXPECT_THAT(GetPlayedItemsForLevel("MansionGate"), IsEmpty());
    EXPECT_THAT(GetPlayedItemsForLevel("Loft"), ElementsAre("key"));
    EXPECT_TRUE(FindInTime("Loft", 60));

    SetStarsForLevel("Shop", 1);
    // The gain is added to the value taken over, 2.5 + 1, and not to an empty record.
    EXPECT_EQ(GetStarsForLevel("Shop"), 3.5f);
}

TEST_F(ResultsTest, ALocationWithoutAnOlderNumberTakesNothingOver) {
    for (const char* key : {"Stars_L-8", "Stars_L0"}) Saved().SetFloat(key, 4);
    for (const char* key : {"MaxPlayedItemsCount_-8", "PlayedItemsCount_-8", "FindInTime-8"}) Saved().SetInt(key, 1);
    Saved().SetString("PlayedItems_-8", "key,");
    Restart();
    // These locations must show the values of an unplayed one although entries under 0 and -8
    // exist: -1 stars, a maximum of 999 items and none played.
    for (const char* location : {"GasStation", "MansionGate", "MansionYard", "Windowsill"}) {
        EXPECT_EQ(GetStarsForLevel(location), -1) << location;
        EXPECT_EQ(GetMaxPlayedItemsCountForLevel(location), 999) << location;
        EXPECT_EQ(GetPlayedItemsCountForLevel(location), 0) << location;
        EXPECT_THAT(GetPlayedItemsForLevel(location), IsEmpty()) << location;
        EXPECT_FALSE(FindInTime(location, 0)) << location;
    }
    EXPECT_EQ(GetStarsForLevel("Attic"), -1);
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Attic")));
}

TEST_F(ResultsTest, TheHintBonusLastsADay) {
    Saved().SetString("HintBonusStartTime", "last Tuesday");
    Restart();
    // A start time that cannot be read counts as a day that is over, so the bonus is not blocked
    // for good.
    EXPECT_TRUE(App().IsDayEndedForHintBonus());
    App().SetIsDayEndedForHintBonus();
    // One second short of 86400 the day still runs; the next second ends it.
    As<ScriptedClock>(platform.clock).Advance(24 * 3600 - 1);
    EXPECT_FALSE(App().IsDayEndedForHintBonus());
    As<ScriptedClock>(platform.clock).Advance(1);
    EXPECT_TRUE(App().IsDayEndedForHintBonus());
}

TEST_F(ResultsTest, MutingLeavesTheStoredVolumes) {
    Restart();
    App().SetMusicVolume(0.8f);
    App().MuteVolume(true);
    EXPECT_EQ(App().MusicVolume(), 0);
    App().MuteVolume(false);
    EXPECT_EQ(App().MusicVolume(), 0.8f);
}

TEST(RectOverlapTest, NeedsMoreThanHalfOfEitherRectangle) {
    const Bounds square{0, 0, 10, 10};
    // The numbers work out with centre and size. Shifted by 4, the squares share 6 of 10 in width,
    // 60 percent; shifted by 5 they share exactly half, which is not enough. The small square
    // covers 4 percent of the large one but lies wholly inside it, and that suffices.
    EXPECT_TRUE(RectOverlap(square, {4, 0, 10, 10}));
    EXPECT_FALSE(RectOverlap(square, {5, 0, 10, 10}));
    EXPECT_TRUE(RectOverlap(square, {-4, -4, 2, 2}));
    EXPECT_FALSE(RectOverlap(square, {30, 30, 10, 10}));
}

} // namespace
} // namespace fennow
