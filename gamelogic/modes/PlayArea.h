#pragma once

#include "core/Prelude.h"

namespace fennow::HelpFunctions {

/// The screen point lies above the bottom panel and clear of the screen's edges.
bool IsPlayArea(Vec2 point);
/// The pointer is over a tappable item; always true under a gamepad's cursor.
bool IsActiveItem(Vec2 point);
/// The counter of the picture-hint button: empty, since picture hints are unlimited.
std::string GetScopeString(int customCount = 0);

} // namespace fennow::HelpFunctions
