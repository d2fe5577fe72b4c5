// The hint button: the press, and the rest that follows it.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "levelui/hint/HintChoice.h"
#include "levelui/hint/PuzzleHint.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/tutorials/HintInfoManager.h"

#include <fmt/core.h>

namespace fennow {
namespace {

using GameSettings::LevelType;

// How long the digits run and useHints stays set. The time in which the button is dead is separate
// and comes from GameSettings::hintCooldown.
constexpr int countdownSeconds = 4;
constexpr int countdownSecondsAfterTutorial = 3;

// Each case dereferences the instance of its own mode, so levelType must match the mode that is
// running. Puzzle never gets here because GiveHint handles it first.
Hint ChooseHint(LevelType levelType) {
    switch (levelType) {
    case LevelType::Find: return ChooseFindHint(*GameLogicFind::Instance);
    case LevelType::FindPair: return ChoosePairHint(*GameLogicFindPair::Instance);
    case LevelType::Difference: return ChooseDifferenceHint(*GameLogicDifference::Instance);
    default: VraUtils::VraDebugOut("GameButtonsPanel : Hint for Transiton scene"); return std::nullopt;
    }
}

} // namespace

// During the cooldown a press does nothing at all. During the rest of the countdown it still
// closes the drawer and ends the highlighting, but gives no hint. useHints takes the result of
// GiveHint, so a press that finds nothing to show starts no countdown and is not counted.
void GameButtonsPanel::HintButton() {
    if (blockUseHints) return;
    CloseMenuIfNeeded();
    RemoveWordsHighlightingIfNeeded();
    if (useHints) return;

    AppController::Instance->AudioManager()->PlayHint();
    useHints = GiveHint();
    if (!useHints) return;

    hintButton->Get<Image>()->sprite = hintButtonEmptySprite;
    ++countHint;
    const Ref<HintInfoManager> tutorial = ShownTutorial();
    const bool taught = tutorial && tutorial->OnHintGiven();
    if (taught) LogEvent("EventTutorialComplete");
    // Two independent timers start here: this one clears useHints at its end, the other clears
    // blockUseHints. DeactivateTimer has to stop both.
    countdown = Start(HintBlockTimer(taught ? countdownSecondsAfterTutorial : countdownSeconds));
    cooldown = Start(HintCooldownBlock());
}

// One hint may hold several targets, and each gets its own lasso.
bool GameButtonsPanel::GiveHint() {
    if (levelType == LevelType::Puzzle) return GivePuzzleHint(*GameLogicPuzzle::Instance, *this);
    const Hint hint = ChooseHint(levelType);
    if (!hint) return false;
    for (const HintTarget& target : *hint) DoHintObj(target.object, target.scroll, target.inInventoryBar);
    return true;
}

// With a timeout of 4 the text reads 00:04, 00:03, 00:02 and 00:01 for a second each; 00:00 is
// never shown, as the timer is hidden at that point.
Routine GameButtonsPanel::HintBlockTimer(int timeout) {
    timer->Owner()->Show();
    timer->color.a = 1;
    if (rewardImage) {
        rewardImage->Show();
        rewardImage->Get<Image>()->color = Color{}.WithAlpha(0);
    }
    for (; timeout > 0; --timeout) {
        timer->text = fmt::format("00:{:02}", timeout);
        co_await Seconds(1);
    }
    EndCountdown();
}

void GameButtonsPanel::EndCountdown() {
    timer->Owner()->Hide();
    if (rewardImage) rewardImage->Hide();
    StopsHintBlockTimer();
}

void GameButtonsPanel::StopsHintBlockTimer() {
    hintButton->Get<Image>()->sprite = hintButtonSprite;
    useHints = false;
}

Routine GameButtonsPanel::HintCooldownBlock() {
    SetCoolingDown(true);
    co_await Seconds(GameSettings::hintCooldown);
    SetCoolingDown(false);
}

// Keeps the flag and the button's look in step. The flag is what makes HintButton return early,
// however it is called.
void GameButtonsPanel::SetCoolingDown(bool value) {
    blockUseHints = value;
    hintButton->GetBelow<Button>()->interactable = !value;
}

// The visible timer is the sign that a countdown runs; once it is hidden this returns and leaves
// the cooldown alone. Both routines are stopped before the state is reset, or the old countdown
// would go on and cut short the one of the next hint.
void GameButtonsPanel::DeactivateTimer() {
    if (!timer || !timer->Owner()->IsShown()) return;
    VraUtils::VraDebugOut("Deactivate Timer");
    countdown.Stop();
    cooldown.Stop();
    EndCountdown();
    SetCoolingDown(false);
}

} // namespace fennow
