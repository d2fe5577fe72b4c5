#include "engine/ui/Camera.h"

#include "engine/Engine.h"
#include "engine/ui/Compositor.h"

namespace engine {

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("viewport", &Camera::viewport);
    schema.Field("depth", &Camera::depth);
}

void Camera::SetViewport(const Bounds& value) {
    viewport = value;
    viewportChanged.Raise();
}

Bounds Camera::PixelViewport() const {
    if (captureSize) return Bounds::Between({}, *captureSize);
    return Bounds::Between(viewport.Min() * Screen().Size(), viewport.Max() * Screen().Size());
}

Pixels Camera::Capture(Vec2 size) {
    DrawList picture;
    captureSize = size;
    viewportChanged.Raise();
    Compose(Engine::Current().world, picture, this);
    captureSize.reset();
    viewportChanged.Raise();
    return Screen().Render(picture, size);
}

} // namespace engine
