#pragma once

#include <string>

namespace fennow {

/// The minutes and seconds that a level shows, counting up or down.
struct LevelClock {
    static LevelClock At(int seconds);

    void CountUp(float seconds);
    /// False once the time has run out.
    bool CountDown(float seconds);
    float Total() const;
    /// "mm:ss".
    std::string Reading() const;

    int min = 0;
    float sec = 0;
};

/// The countdown in seconds that a stand has asked of the next level, or 0. It holds for one visit only.
int TakeRequestedCountdown();
/// The longest of the times within which the stands reward this level, or 0.
int LongestTimeLimit();
/// Records each of those times that the player has beaten.
void RecordTimeRewards(float secondsPlayed);

} // namespace fennow
