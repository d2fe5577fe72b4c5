/*
 * Checks the rating of a finished pass: ScorePass turns points or time into a score, a star count
 * and a star gain, and AveragePassFactor lowers what later passes bring. The passes are plain data
 * built by FirstPass, so no level has to be played.
 */
#include "levelui/endscreen/PassScore.h"

#include "tests/support/GameTest.h"

namespace fennow {
namespace {

using GameSettings::LevelType;

// Level index 3 avoids the bonus of the first location, whose index is 0; tests override single
// fields afterwards.
Pass FirstPass(GameType mode, LevelType type, int items, float seconds) {
    Pass pass{.gameType = mode, .items = items, .seconds = seconds, .passFactor = AveragePassFactor(1, 12)};
    pass.level.LevelIndex = 3;
    pass.level.LevelType = type;
    return pass;
}

TEST(PassScore, ASearchIsRatedByItsPointsAndTheFirstLocationGenerously) {
    Pass pass = FirstPass(GameType::FindObject, LevelType::Find, 10, 90);
    EXPECT_NEAR(ScorePass(pass).score, 6666.7, 0.1);
    EXPECT_NEAR(ScorePass(pass).starGain, 0.5964, 1e-4);
    EXPECT_EQ(ScorePass(pass).starCount, 1);
    pass.level.LevelIndex = 0;
    // The first location adds half a star to the same pass: 0.5964 becomes 1.0964.
    EXPECT_NEAR(ScorePass(pass).starGain, 1.0964, 1e-4);

    pass.passCount = 2;
    pass.points = 8000;
    EXPECT_EQ(ScorePass(pass).starCount, 2);
    pass.points = 900000;
    EXPECT_EQ(ScorePass(pass).starCount, 3);
    // However many points there are, the gain stops at 2.
    EXPECT_FLOAT_EQ(ScorePass(pass).starGain, 2);
}

TEST(PassScore, APuzzleIsRatedByTimeAlone) {
    // The expected scores fit 2,250,000 divided by the seconds, held between 8000 and 450000: 60
    // seconds give 37500, while 360 would give 6250 and are raised to 8000. Difficulty 2 halves
    // the gain of 1.1667 to 0.5833, difficulty 99 meets the lower limit of 0.1, and a difficulty
    // that is no number gives 1.
    const struct {
        float seconds, difficulty, score, gain;
        int count;
    } cases[] = {{120, 1, 18750, 0.8333f, 1}, {60, 1, 37500, 1.1667f, 2}, {1, 1, 450000, 1.2f, 3},
                 {360, 1, 8000, 0.2f, 1},     {60, 2, 37500, 0.5833f, 2}, {360, 99, 8000, 0.1f, 1},
                 {360, NAN, 8000, 1, 1}};
    for (const auto& expected : cases) {
        Pass pass = FirstPass(GameType::Puzzle, LevelType::Find, 0, expected.seconds);
        pass.passCount = 2;
        pass.difficulty = expected.difficulty;
        const PassScore result = ScorePass(pass);
        EXPECT_TRUE(result.byTime);
        EXPECT_NEAR(result.score, expected.score, 0.1) << expected.seconds;
        EXPECT_NEAR(result.starGain, expected.gain, 1e-4) << expected.seconds;
        EXPECT_EQ(result.starCount, expected.count) << expected.seconds;
    }
}

TEST(PassScore, NoLevelGivesANegativeScoreOrStarsThatAreNoNumber) {
    for (const bool modes : {true, false}) {
        const Flipped flipped(GameSettings::haveModes, modes);
        for (const int items : {0, 6})
            for (const int itemScore : {-1, 0, 100})
                for (const float seconds : {0.f, 500.f}) {
                    Pass pass = FirstPass(GameType::Difference, LevelType::Other, items, seconds);
                    pass.level.ItemScore = itemScore;
                    const PassScore result = ScorePass(pass);
                    // Infinity would pass the comparison with zero, so finiteness is checked as
                    // well.
                    EXPECT_TRUE(result.score >= 0 && std::isfinite(result.score)) << items << " " << itemScore;
                    EXPECT_TRUE(result.starGain >= 0.1f && result.starGain <= 2) << items << " " << itemScore;
                }
    }
}

TEST(PassScore, LaterPassesBringFewerStars) {
    EXPECT_NEAR(AveragePassFactor(6, 12), 0.3111, 1e-4);
    EXPECT_NEAR(AveragePassFactor(7, 12), 0.2222, 1e-4);
}

} // namespace
} // namespace fennow
