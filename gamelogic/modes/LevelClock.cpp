/*
 * Keeps a level's time in minutes and seconds and reads the limits it is measured against. Rewards
 * are judged by the seconds handed in, since the clock itself drops fractions at each minute.
 */
#include "gamelogic/modes/LevelClock.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"

namespace fennow {
namespace {

constexpr int secondsPerMinute = 60;

std::vector<int> TimeLimits() {
    return AppController::GetTimeoutForLevel(HelpFunctions::GetSceneName());
}

} // namespace

// 125 seconds become 2 minutes and 5 seconds.
LevelClock LevelClock::At(int seconds) {
    return {seconds / secondsPerMinute, static_cast<float>(seconds % secondsPerMinute)};
}

void LevelClock::CountUp(float seconds) {
    sec += seconds;
    if (sec < secondsPerMinute) return;
    // The excess is dropped: 59.9 plus 0.3 reads 1:00 exactly.
    sec = 0;
    ++min;
}

bool LevelClock::CountDown(float seconds) {
    sec -= seconds;
    if (sec > 0) return true;
    if (min <= 0) return false;
    // From 2:00 the first step lands on 1:59, whatever fraction was left over.
    sec = secondsPerMinute - 1;
    --min;
    return true;
}

float LevelClock::Total() const {
    return sec + static_cast<float>(secondsPerMinute * min);
}

std::string LevelClock::Reading() const {
    return FormatTwoDigits(static_cast<float>(min)) + ":" + FormatTwoDigits(sec);
}

int TakeRequestedCountdown() {
    const int seconds = Prefs().GetInt("timer");
    // A request holds for one level, so reading it clears it.
    if (seconds != 0) Prefs().SetInt("timer", 0);
    return seconds;
}

int LongestTimeLimit() {
    const std::vector<int> limits = TimeLimits();
    // The maximum of an empty range is undefined, hence the check.
    return limits.empty() ? 0 : std::ranges::max(limits);
}

void RecordTimeRewards(float secondsPlayed) {
    // Limits are judged separately and strictly: 60 seconds miss a limit of 60 but meet one of
    // 120.
    for (const int limit : TimeLimits())
        if (secondsPlayed < static_cast<float>(limit))
            HelpFunctions::SetFindInTime(HelpFunctions::GetSceneName(), limit);
}

} // namespace fennow
