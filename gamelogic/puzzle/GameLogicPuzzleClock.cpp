// The puzzle's clock, which counts up unless a stand has set a time limit.
#include "core/GameSettings.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"

namespace fennow {

void GameLogicPuzzle::SetUpClock() {
    timer->Owner()->Parent()->SetShown(!GameSettings::haveModes);
    const int requested = TakeRequestedCountdown();
    isTimer = requested != 0;
    // Without a countdown the limit serves only to judge rewards; it is 0 when no stand rewards a
    // time.
    time = isTimer ? requested : LongestTimeLimit();
    if (!isTimer) return;
    timer->text = "00:00";
    clock = LevelClock::At(time);
}

void GameLogicPuzzle::OnFrame() {
    if (endGame) {
        // The exchange lets the time be judged on just the first frame after the solution;
        // timeSpend stands still from then on.
        if (!std::exchange(checkForTime, true) && IsInTime()) RecordTimeRewards(timeSpend);
        return;
    }
    timeSpend += DeltaTime();
    if (!pauseTimer && isPrescriptEnds) RunClock();
}

void GameLogicPuzzle::RunClock() {
    // Goes on growing after a countdown has run out, which is how IsInTime comes to fail.
    clockedTime += DeltaTime();
    if (!isTimer) {
        clock.CountUp(DeltaTime());
    } else if (!clock.CountDown(DeltaTime())) {
        timer->color = {1, 0, 0, 1};
        return;
    }
    timer->text = clock.Reading();
}

bool GameLogicPuzzle::IsInTime() const {
    // A limit of 0 never passes, since the clocked time starts at 0.
    return clockedTime < static_cast<float>(time);
}

} // namespace fennow
