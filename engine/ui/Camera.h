#pragma once

#include "engine/assets/Pixels.h"
#include "engine/scene/Event.h"

namespace engine {

/// Shows its canvases in a part of the screen. Cameras draw in the order of their depths, all beneath the overlays.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// As shares of the screen.
    void SetViewport(const Bounds& value);
    /// The part of the screen that it fills or, during a capture, the whole of the captured picture.
    Bounds PixelViewport() const;
    /// What its canvases show when they are fitted to a screen of that size.
    Pixels Capture(Vec2 size);

    float depth = 0;
    Event<> viewportChanged;

private:
    Bounds viewport{0, 0, 1, 1};
    std::optional<Vec2> captureSize;
};

} // namespace engine
