#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/ui/Text.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"

namespace fennow {

namespace {

constexpr int secondsPerMinute = 60;
/// The preference in which a stand leaves a time limit for the next level.
constexpr const char* timerKey = "timer";

std::vector<int> TimeLimits() {
    return AppController::GetTimeoutForLevel(HelpFunctions::GetSceneName());
}

} // namespace

void GameLogicPuzzle::SetUpClock() {
    timer->Owner()->Parent()->SetShown(!GameSettings::haveModes);
    if (const std::vector<int> limits = TimeLimits(); !limits.empty()) time = std::ranges::max(limits);

    const int limit = Prefs().GetInt(timerKey);
    if (limit == 0) return;
    Prefs().SetInt(timerKey, 0);
    isTimer = true;
    time = limit;
    timer->text = "00:00";
    min = time / secondsPerMinute;
    sec = static_cast<float>(time % secondsPerMinute);
}

void GameLogicPuzzle::OnFrame() {
    if (endGame) {
        if (!std::exchange(checkForTime, true)) RecordTime();
        return;
    }
    timeSpend += DeltaTime();
    if (!pauseTimer && isPrescriptEnds) RunClock();
}

void GameLogicPuzzle::RunClock() {
    sec += isTimer ? -DeltaTime() : DeltaTime();
    if (isTimer && sec <= 0) {
        if (min == 0) {
            timer->color = {1, 0, 0, 1};
            return;
        }
        sec = secondsPerMinute - 1;
        --min;
    } else if (!isTimer && sec >= secondsPerMinute) {
        sec = 0;
        ++min;
    }
    timer->text = FormatTwoDigits(static_cast<float>(min)) + ":" + FormatTwoDigits(sec);
}

void GameLogicPuzzle::RecordTime() const {
    const bool inTime =
        isTimer ? sec > 0 || min != 0 : sec + static_cast<float>(secondsPerMinute * min) < static_cast<float>(time);
    if (!inTime) return;
    for (const int limit : TimeLimits())
        if (timeSpend < static_cast<float>(limit)) HelpFunctions::SetFindInTime(HelpFunctions::GetSceneName(), limit);
}

} // namespace fennow
