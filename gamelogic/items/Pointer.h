#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Where the player points, in screen pixels: with the gamepad's cursor, the mouse or a finger.
Vec2 PointedAt();

} // namespace fennow
