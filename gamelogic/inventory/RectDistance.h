#pragma once

#include "core/Prelude.h"

namespace fennow::HelpFunctions {

/// How far a point lies outside a rectangle: across, up or down, and in a straight line. 0 when it is inside.
inline float MinXDistance(Vec2 point, const Bounds& rect) {
    return std::max({rect.Min().x - point.x, point.x - rect.Max().x, 0.f});
}

inline float MinYDistance(Vec2 point, const Bounds& rect) {
    return std::max({rect.Min().y - point.y, point.y - rect.Max().y, 0.f});
}

inline float DistanceFromPointToRect(Vec2 point, const Bounds& rect) {
    return Vec2{MinXDistance(point, rect), MinYDistance(point, rect)}.Length();
}

} // namespace fennow::HelpFunctions
