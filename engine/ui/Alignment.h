#pragma once

#include "engine/scene/Geometry.h"

#include <array>
#include <string_view>

namespace engine {

/// Where something lies in a larger box. The codes run from 0 to 8, row by row.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

constexpr std::array<std::string_view, 9> EnumNames(Alignment) {
    return {"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
            "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

/// The shares of the spare room that lie to the left and above.
inline Vec2 SpareShares(Alignment alignment) {
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

} // namespace engine
