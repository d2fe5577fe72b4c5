#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"
#include "engine/assets/Numbers.h"

namespace fennow {

/// The rules' fades and moves count steps, not time, and wait a moment after each.
inline int StepsFor(float duration) {
    constexpr float stepsPerSecond = 60;
    return std::max(1, CeilToInt(stepsPerSecond * duration));
}

inline Wait NextStep() {
    return Seconds(GameSettings::animationTimePerFrame);
}

} // namespace fennow
