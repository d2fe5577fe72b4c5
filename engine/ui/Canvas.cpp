#include "engine/ui/Canvas.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Camera.h"

namespace engine {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("camera", &Canvas::camera);
    schema.Field("order", &Canvas::order);
    schema.Field("scaleFactor", &Canvas::scaleFactor);
    schema.Field("referenceSize", &Canvas::referenceSize);
    schema.Field("match", &Canvas::match);
    schema.Field("contain", &Canvas::contain);
}

void Canvas::SetScaleFactor(float value) {
    scaleFactor = value;
    Fit();
}

void Canvas::SetReferenceSize(Vec2 value) {
    referenceSize = value;
    Fit();
}

void Canvas::SetMatch(float value) {
    match = value;
    contain = false;
    Fit();
}

void Canvas::SetCamera(Ref<Camera> value) {
    if (camera) camera->viewportChanged.Unsubscribe(this);
    camera = std::move(value);
    if (camera) camera->viewportChanged.Subscribe(this, &Canvas::Fit);
    Fit();
}

Bounds Canvas::Viewport() const {
    return camera ? camera->PixelViewport() : Bounds::Between({}, Screen().Size());
}

void Canvas::OnAssembled() {
    ScreenResized().Subscribe(this, &Canvas::Fit);
    SetCamera(camera);
}

void Canvas::Fit() {
    constexpr float smallestScale = 0.01f;
    const Bounds pixels = Viewport();
    const float scale = ScaleFor(pixels.Size());
    Rect().PinToScreen(pixels, scale > smallestScale ? scale : smallestScale);
}

float Canvas::ScaleFor(Vec2 pixels) const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return scaleFactor;
    const float byWidth = pixels.x / referenceSize.x;
    const float byHeight = pixels.y / referenceSize.y;
    return contain ? std::min(byWidth, byHeight) : std::pow(byWidth, 1 - match) * std::pow(byHeight, match);
}

} // namespace engine
