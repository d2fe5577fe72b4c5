#pragma once

// Switches that the game modes share. A setter reaches every mode that is present; a getter asks the first.
namespace fennow::HelpFunctions {

/// The story before the level has ended.
void SetPrescriptEnd();
bool isPrescriptEnd();
bool isSkipable();

void PauseGame(bool pause);
bool isGamePaused();

/// A rule has taken over the mode's own handling of the current event.
void CancelStandardLogic(bool cancel);
bool isStandardLogicCanceled();

/// Taps are not counted as misses.
void IgnoreClicking(bool ignore);

/// Both put up or take down the level's input wall, and block or free the gamepad's buttons.
void LockScreen(bool locked);
void FixScroll(bool locked);

} // namespace fennow::HelpFunctions
