// The clocks of a running level: time played, the multiplier window, the countdown and the penalty.
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/modes/PlayArea.h"

namespace fennow {
namespace {

using VraUtils::VraDebugOut;

/// So many misses within so many seconds darken the screen for so long.
constexpr int maxCountPress = 6;
constexpr float maxTimeClick = 15;
constexpr float maxCountBlack = 3;

void MeasureMouseTravel() {
    constexpr float worthNoting = 10;
    const Vec2 pointer = Controls().PointerPosition();
    if (!HelpFunctions::IsPlayArea(pointer) || HelpFunctions::IsActiveItem(pointer)) return;
    AppController& app = *AppController::Instance;
    // Without a mouse the value is left as it stands, and just the threshold below is tested
    // against it.
    if (Controls().MousePresent()) app.summaryTouchMoving = Distance(pointer, app.mouseDownPosition);
    if (app.summaryTouchMoving > worthNoting)
        VraDebugOut("GameLogicFind : summaryTouchMoving = " + FormatFloat(app.summaryTouchMoving));
}

bool IsWinScreenOpen(const LevelEnd& end) {
    return (end.dialog && end.dialog->IsActive()) || (end.steamDialog && end.steamDialog->IsActive());
}

} // namespace

void GameLogicFind::OnFrame() {
    if (dimming) CheckItemsOnScreen();
    const bool clocksRun = isPrescriptEnds && !pauseScoreTimer;
    // Set before the clock is advanced, so the frame that sees the last item gone no longer adds
    // to the time played.
    if (selectedItemsCount == 0) isEndGame = true;
    if (clocksRun && !isEndGame) timeSpend += DeltaTime();
    if (timerBar && !pauseScoreTimer && isStartTimer) RunMultiplierWindow();
    // Judged ahead of the countdown, because it sets stopTimer and so keeps the clock from moving
    // on in the same frame.
    if (clocksRun && !timeRewardsJudged && (isEndGame || isNullItems)) JudgeTimeRewards();
    if (clocksRun && !stopTimer) RunCountdown();
    // While the screen is dark neither the miss window nor the penalty check runs.
    if (black->IsShown()) return RunBlackScreen();
    if (Controls().WasReleased("Fire1") && !ignoreClickCounting) MeasureMouseTravel();
    RunMissWindow();
    if (GameSettings::showBlackScreen && countPress >= maxCountPress) Punish();
}

// Each find in a row shortens the window: from a countClick of 1, the first gives 5 / 1.2, about
// 4.2 seconds, and the next 5 / 1.4, about 3.6.
void GameLogicFind::StartMultiplierWindow() {
    constexpr float baseSeconds = 5;
    constexpr float hastePerFind = 0.2f;
    // In a countdown level the score text shows the clock, so the score is not written over it.
    if (!isTimer) {
        holder->Show();
        if (const Ref<Group> group = holder->Get<Group>()) group->alpha = 1;
        score->text = std::to_string(AppController::Instance->ScoreValue());
        multi->text = "x" + std::to_string(AppController::Instance->ScoreMultiplierValue());
    }
    isStartTimer = true;
    countClick += hastePerFind;
    timeScore = timeScoreFull = baseSeconds / countClick;
}

void GameLogicFind::RunMultiplierWindow() {
    if (!isTimer) timerBar->fill = timeScore / timeScoreFull;
    // In a panorama time runs at half speed, which makes the window last twice as long.
    timeScore -= isPanorama ? DeltaTime() / 2 : DeltaTime();
    if (timeScore > 0) return;
    // Cleared before the fade starts; the fade takes a set flag for a new find and would stop at
    // its first step.
    isStartTimer = false;
    ResetMultiplier();
    if (!isTimer) DisableScoreHolderHelper();
}

void GameLogicFind::ResetMultiplier() {
    timerBar->fill = 0;
    multi->text.clear();
    // The haste gathered by quick finds is lost, so the next window starts from the initial length
    // again.
    countClick = firstCountClick;
    AppController::Instance->SetScoreMultiplierValue(1);
}

void GameLogicFind::DisableScoreHolderHelper() {
    Start(DisableScoreHolder());
}

Routine GameLogicFind::DisableScoreHolder() {
    constexpr int fadeSteps = 10;
    constexpr float stepSeconds = 0.1f;
    const Ref<Group> group = holder->Get<Group>();
    if (!group) {
        if (holder->IsActive()) co_await Seconds(1);
        // Asked again after the wait, as a find may have opened a new window in that second.
        if (!isStartTimer) holder->Hide();
        co_return;
    }
    for (int step = 0; step < fadeSteps; ++step) {
        // A new find brings the holder back to full strength, except after the last one, when the
        // fade runs to its end.
        if (isStartTimer && !isNullItems) {
            group->alpha = 1;
            co_return;
        }
        // Ten steps of 0.1 need not add up to exactly 1 in floating point, so the value is held at
        // zero or above.
        group->alpha = std::max(group->alpha - 1.f / fadeSteps, 0.f);
        co_await Seconds(stepSeconds);
    }
}

void GameLogicFind::SetUpCountdown() {
    const int requested = TakeRequestedCountdown();
    // isTimer marks a countdown the player asked for and sees. Otherwise the clock runs unseen
    // from the longest time limit of the level.
    isTimer = requested != 0;
    countdown = LevelClock::At(isTimer ? requested : LongestTimeLimit());
    if (!isTimer) return;

    holder->Show();
    score->Owner()->Show();
    score->text = countdown.Reading();
    for (const Ref<Object>& part : {multi->Owner(), timerBar->Owner(), Find("TimerTextBack")})
        if (part) part->Hide();
}

void GameLogicFind::JudgeTimeRewards() {
    // By the time played at the last find, against each limit itself: the last word still takes a while to leave the
    // panel, and the countdown, which drops a second at each minute, may already read 00:00.
    timeRewardsJudged = true;
    RecordTimeRewards(timeSpend);
    isTimer = false;
    stopTimer = true;
}

void GameLogicFind::RunCountdown() {
    if (!countdown.CountDown(DeltaTime())) {
        // Running out stops the clock and turns the reading red, but does not end the level. The
        // flag keeps OnFrame from coming here again.
        stopTimer = true;
        if (isTimer) score->color = {1, 0, 0, 1};
        return;
    }
    if (isTimer) score->text = countdown.Reading();
}

void GameLogicFind::RunBlackScreen() {
    countBlack += DeltaTime();
    if (countBlack <= maxCountBlack) return;
    VraDebugOut("GameLogicFind : the black screen ends");
    black->Hide();
    // The misses must go too, or the next frame would find the limit still reached and darken the
    // screen again.
    countPress = 0;
    timeClick = 0;
}

void GameLogicFind::RunMissWindow() {
    // A find clears the misses, and their clock with them.
    timeClick = countPress > 0 ? timeClick + DeltaTime() : 0;
    // The 15 seconds count from the first miss and later ones do not extend them. At the limit the
    // count is left alone for Punish, which runs next in the frame.
    if (timeClick <= maxTimeClick || countPress >= maxCountPress) return;
    VraDebugOut("GameLogicFind : the miss window ends");
    countPress = 0;
    timeClick = 0;
}

void GameLogicFind::Punish() {
    if (IsWinScreenOpen(*Get<LevelEnd>())) {
        VraDebugOut("Skip bonus - score dialog is opened");
        // Dropped without a penalty, so the check does not fire again each frame while the dialog
        // is open.
        countPress = 0;
        return;
    }
    VraDebugOut("GameLogicFind : too many misses, the black screen begins");
    black->Show();
    countBlack = 0;
    ++countBlackScreen;
    AppController::Instance->AudioManager()->PlayPenalty();
    if (!isTimer) score->text = std::to_string(AppController::Instance->ScoreValue());
    if (timerBar) ResetMultiplier();
}

} // namespace fennow
