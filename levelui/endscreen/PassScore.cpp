/*
 * Rates a won pass by score, star count and gain in stars. ScorePass first settles a par from the
 * level's parameters, filling gaps with defaults, then measures the pass against it: by time alone
 * in puzzle mode or with a negative item score, otherwise by points plus a bonus for speed. The
 * raw gain is then divided by the difficulty, lifted for a first pass and clamped.
 * AveragePassFactor supplies the passFactor that scales the gain by points.
 */
#include "levelui/endscreen/PassScore.h"

#include "core/GameSettings.h"

#include <algorithm>
#include <cmath>

namespace fennow {
namespace {

using GameSettings::LevelType;

// Keeps the divisions by time away from zero; a pass of 2 seconds is rated as one of 5.
constexpr float shortestPass = 5;
constexpr float defaultItemScore = 1000;
constexpr float defaultBaseScore = 10000;
constexpr float defaultBaseTime = 180;
constexpr float secondsPerItem = 18;

constexpr float leastDifficulty = 0.2f;
constexpr float greatestDifficulty = 5;
constexpr float leastGain = 0.1f;
constexpr float greatestGain = 0.4f * GameSettings::starsMax;

/// What a pass is measured against.
struct Par {
    float score;
    float seconds;
    float itemScore;
    /// The multiples of the score that earn two and three stars.
    float twoStars;
    float threeStars;
};

bool IsPuzzleMode(const Pass& pass) {
    return GameSettings::haveModes && pass.gameType == GameType::Puzzle;
}

bool IsSearch(const Pass& pass) {
    return pass.level.LevelType == LevelType::Find || pass.level.LevelType == LevelType::FindPair ||
           (GameSettings::haveModes && (pass.gameType == GameType::FindObject || pass.gameType == GameType::Pair));
}

Par ParFor(const Pass& pass) {
    const LevelParameters& level = pass.level;
    const bool scoresItems = level.ItemScore >= 1 && GameSettings::useNewStarsLogic;
    Par par{.score = scoresItems ? 0 : static_cast<float>(level.BaseScore),
            .seconds = static_cast<float>(level.BaseTime),
            .itemScore = static_cast<float>(level.ItemScore),
            .twoStars = 1.4f,
            .threeStars = 2.75f};

    // Without modes, a level goes by items when it sets neither a base score nor a base time. An
    // item score under the new stars logic has already zeroed the base score above.
    const bool byItems = GameSettings::haveModes
                             ? !IsPuzzleMode(pass)
                             : par.score <= 0 && par.seconds <= 0 && level.LevelType != LevelType::Puzzle;
    if (byItems) {
        const auto items = static_cast<float>(pass.items);
        if (par.itemScore <= 0 && IsSearch(pass)) par.itemScore = defaultItemScore;
        // Ten items at 1000 make a par of 12000 in 180 seconds, or 216 in a panorama.
        par.score = items * par.itemScore * 1.2f;
        if (par.seconds <= 0) par.seconds = secondsPerItem * items * (pass.panorama ? 1.2f : 1);
        par.twoStars = 1.5f;
        par.threeStars = 2;
    }
    // Also what a level without items, or without a score for them, is left with.
    if (par.score <= 0) par.score = defaultBaseScore;
    if (par.seconds <= 0) par.seconds = defaultBaseTime;
    return par;
}

PassScore ByTime(const Par& par, float seconds) {
    const float base = std::trunc(par.score);
    // Against 10000 in 180 seconds, a pass of 90 scores 25000, one of 180 scores 10000 and one of
    // 360 scores 8000.
    const float score =
        seconds < par.seconds ? base * 1.25f * (par.seconds / seconds) : base * (0.6f + 0.4f * par.seconds / seconds);
    return {.score = score,
            .byTime = true,
            .seconds = seconds,
            .starCount = 1 + int{seconds < 0.5f * par.seconds} + int{seconds < 0.33f * par.seconds},
            .starGain = std::clamp(1.5f - seconds / par.seconds, 0.2f, 1.2f)};
}

PassScore ByPoints(const Pass& pass, const Par& par, float seconds) {
    // Half at par time, nearing 1 for faster passes. Ten items at 1000 with 10000 points at par
    // time score 15000, a share of 1.25 of a 12000 par.
    const float timeBonus = par.seconds / (par.seconds + seconds);
    const float score = static_cast<float>(pass.points) + static_cast<float>(pass.items) * par.itemScore * timeBonus;
    const float share = score / par.score;
    constexpr float leniency = GameSettings::scoreStarsMultiplier;
    return {.score = score,
            .seconds = seconds,
            .timeBonus = timeBonus,
            .starCount = 1 + int{share >= par.twoStars * leniency} + int{share >= par.threeStars * leniency},
            .starGain = share * pass.passFactor / 1.75f};
}

} // namespace

PassScore ScorePass(const Pass& pass) {
    const Par par = ParFor(pass);
    const float seconds = std::max(pass.seconds, shortestPass);
    PassScore result = par.itemScore < 0 || IsPuzzleMode(pass) ? ByTime(par, seconds) : ByPoints(pass, par, seconds);

    // Unlike std::clamp, these two also turn a difficulty that is no number into a limit.
    float gain = result.starGain / std::fmin(std::fmax(pass.difficulty, leastDifficulty), greatestDifficulty);
    // A first pass is given a head start, and the very first location a whole star.
    if (pass.passCount == 1) gain = 0.5f * gain + (pass.level.LevelIndex == 0 ? 1 : 0.5f);
    result.starGain = std::clamp(gain, leastGain, greatestGain);
    return result;
}

// The factor falls in a line from nearly three times the base to the base itself at half of the
// passes, then stays. That averages about 1.5, which the division by 1.5 evens out. With 20
// passes, the first gets 2.8 times the base, the fifth twice and the tenth once.
float AveragePassFactor(int passCount, int passesToMax) {
    const int passes = std::max(15, passesToMax);
    const float base = GameSettings::starsMax / static_cast<float>(passes) / 1.5f;
    if (passCount >= passes / 2) return base;
    return base * (static_cast<float>(2 * (passes - 2 * passCount)) / static_cast<float>(passes) + 1);
}

} // namespace fennow
