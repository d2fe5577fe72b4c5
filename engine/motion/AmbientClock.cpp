/*
 * Scales the frame's time by how long pointer and axis input have been absent: full for ten
 * seconds, then falling evenly to nothing at fifteen.
 */
#include "engine/motion/AmbientClock.h"

#include "engine/Services.h"

namespace engine {

float AmbientClock::Tick() {
    constexpr float secondsUntilRest = 15;
    constexpr float secondsSlowingDown = 5;
    const Input& input = Controls();
    const bool touched = !input.PointerEvents().empty() || input.Axis("Horizontal") != 0 || input.Axis("Vertical") != 0;
    idleSeconds = touched ? 0 : idleSeconds + DeltaTime();
    return DeltaTime() * Clamp01((secondsUntilRest - idleSeconds) / secondsSlowingDown);
}

} // namespace engine
