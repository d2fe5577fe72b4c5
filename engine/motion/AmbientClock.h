#pragma once

namespace engine {

/// Time for scenery. It slows to a stop while the player touches nothing, so that the picture comes to rest and needs
/// no redrawing, and picks up again with the next input.
class AmbientClock final {
public:
    /// Call once a frame; gives that frame's time.
    float Tick();

private:
    float idleSeconds = 0;
};

} // namespace engine
