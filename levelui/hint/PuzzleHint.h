#pragma once

#include "core/Prelude.h"

namespace fennow {

class GameLogicPuzzle;

/// Moves one tile home or turns it upright, by a routine of `runner`. False when no tile needs it.
bool GivePuzzleHint(GameLogicPuzzle& puzzle, Component& runner);

} // namespace fennow
