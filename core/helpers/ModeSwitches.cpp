/*
 * Sets and reads the switches that the seeking modes and the puzzle each keep in their own fields.
 * A write goes to every mode present, while a read takes the running seeking mode first, then the
 * puzzle, then a default for when neither exists. Screen locking goes through the buttons panel
 * and the controller instead.
 */
#include "core/helpers/ModeSwitches.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "engine/assets/Strings.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "levelui/panel/GameButtonsPanel.h"

namespace fennow::HelpFunctions {
namespace {

struct SeekMode {
    const char* name;
    Ref<GameLogicFind> logic;
};

/// Those of the three modes of seeking that are present.
std::vector<SeekMode> SeekModes() {
    // Gathered anew on each call, so no reference to a mode is kept between calls.
    std::vector<SeekMode> modes = {
        {"Find", GameLogicFind::Instance},
        {"FindPair", GameLogicFindPair::Instance},
        {"Difference", GameLogicDifference::Instance},
    };
    std::erase_if(modes, [](const SeekMode& mode) { return !mode.logic; });
    return modes;
}

/// One switch, as the modes of seeking and the puzzle each keep it.
struct Switch {
    // Pointers to members let one pair of functions serve all four switches, even where the two
    // classes name the field differently, as `paused` does.
    bool GameLogicFind::*seeking;
    bool GameLogicPuzzle::*puzzle;

    void Set(bool value) const {
        for (const SeekMode& mode : SeekModes()) (*mode.logic).*seeking = value;
        if (GameLogicPuzzle::Instance) (*GameLogicPuzzle::Instance).*puzzle = value;
    }

    bool GetOr(bool outsideLevels) const {
        if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) return (*mode).*seeking;
        // The fallback is used only when no seeking mode runs and there is no puzzle.
        return GameLogicPuzzle::Instance ? (*GameLogicPuzzle::Instance).*puzzle : outsideLevels;
    }
};

constexpr Switch prescriptEnded{&GameLogicFind::isPrescriptEnds, &GameLogicPuzzle::isPrescriptEnds};
constexpr Switch skippable{&GameLogicFind::skipable, &GameLogicPuzzle::skipable};
constexpr Switch paused{&GameLogicFind::pauseScoreTimer, &GameLogicPuzzle::pauseTimer};
constexpr Switch cancelled{&GameLogicFind::cancelStandardLogic, &GameLogicPuzzle::cancelStandardLogic};

} // namespace

void SetPrescriptEnd() {
    prescriptEnded.Set(true);
}

bool isPrescriptEnd() {
    // With no mode there is no prescript to wait for, so it counts as ended.
    return prescriptEnded.GetOr(true);
}

bool isSkipable() {
    return skippable.GetOr(true);
}

void PauseGame(bool pause) {
    paused.Set(pause);
}

bool isGamePaused() {
    return paused.GetOr(false);
}

void CancelStandardLogic(bool cancel) {
    cancelled.Set(cancel);
}

bool isStandardLogicCanceled() {
    // With no mode the standard logic counts as cancelled, whatever was set before.
    return cancelled.GetOr(true);
}

void IgnoreClicking(bool ignore) {
    // Reaches the seeking modes only; the puzzle is left as it was.
    for (const SeekMode& mode : SeekModes()) {
        mode.logic->ignoreClickCounting = ignore;
        VraUtils::VraDebugOut(std::string("Ignore Clicking ") + mode.name + ": " + BoolText(ignore));
    }
}

void LockScreen(bool locked) {
    const Ref<GameButtonsPanel> panel = GameButtonsPanel::Instance;
    if (panel && panel->WallGO) panel->WallGO->SetShown(locked);
    // Set even when there is no panel or wall, so the gamepad is blocked regardless of what is on
    // screen.
    AppController::Instance->gamepadButtonsBlocked = locked;
}

void FixScroll(bool locked) {
    // The same single lock, not a counted one: `FixScroll(false)` also releases a screen that
    // `LockScreen(true)` locked.
    LockScreen(locked);
}

} // namespace fennow::HelpFunctions
