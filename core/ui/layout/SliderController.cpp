/*
 * Moves the rectangle in small steps from startPosition to toPosition, sets it back and begins
 * again, without end. OnStart notes the starting position, and a frame later MeasureAndSlide works
 * out the target and starts the passes.
 */
#include "core/ui/layout/SliderController.h"

#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

constexpr float stepsPerSecond = 60;
constexpr float stepInterval = 0.01f;

Vec2 Heading(std::string_view direction) {
    if (direction == "right") return {1, 0};
    if (direction == "left") return {-1, 0};
    if (direction == "up") return {0, 1};
    if (direction == "down") return {0, -1};
    // An unknown direction gives no movement at all.
    return {};
}

} // namespace

void SliderController::Describe(Schema<SliderController>& schema) {
    schema.Field("direction", &SliderController::direction);
    schema.Field("duration", &SliderController::duration);
    schema.Field("lenght", &SliderController::lenght);
    schema.Handler("Slide", &SliderController::Slide);
}

void SliderController::OnStart() {
    startPosition = Rect().Position();
    Start(MeasureAndSlide());
}

void SliderController::Slide() {
    Start(RunPasses());
}

Routine SliderController::MeasureAndSlide() {
    // A layout may still change the size in this frame.
    co_await NextFrame();
    oneLength = Heading(direction) * Rect().Size();
    toPosition = Rect().Position() + oneLength * static_cast<float>(lenght);
    Slide();
}

Routine SliderController::RunPasses() {
    while (true) {
        // A duration of 1 and one length give 60 steps. The minimum of one keeps the division
        // below valid when the duration is 0.
        const int steps = std::max(1, CeilToInt(duration * static_cast<float>(lenght) * stepsPerSecond));
        const Vec2 delta = (toPosition - startPosition) / static_cast<float>(steps);
        for (int step = 0; step < steps; ++step) {
            Rect().Move(delta);
            co_await Seconds(stepInterval);
        }
        // Moving the start back by one length while the target stays doubles the distance. The
        // steps double too, from 60 to 120, so the speed is unchanged.
        if (lenght == 1) {
            lenght = 2;
            startPosition -= oneLength;
        }
        // Setting the position outright also drops the rounding errors that the moves have added
        // up.
        Rect().SetPosition(startPosition);
    }
}

} // namespace fennow
