/*
 * Moves a content object behind a viewport and tells listeners where it has come to. OnPointer
 * moves the content at once and adds up the drag. OnAnimate then turns that sum into a speed or
 * glides on, holds the content within its limits, and raises onScrolled if its bounds differ from
 * those last reported. Positions are compared in the viewport's own coordinates.
 */
#include "engine/ui/ScrollView.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Less room than this to scroll in counts as none.
constexpr float negligible = 0.01f;

// With 50 of 200 hidden units lying before the view, the share is 50 / 200 = 0.25.
float ShareScrolled(float hiddenBefore, float room) {
    return room > negligible ? hiddenBefore / room : 0.5f;
}

// If a gap of 20 has opened before the content, hiddenBefore is -20 and so is the step back.
// Content of 60 in a view of 100 has a room of -40 and is centred with hiddenBefore at -20.
// Leftovers from rounding give 0, so they do not stop a glide.
float Correction(float hiddenBefore, float room) {
    const float correction = hiddenBefore - (room > 0 ? std::clamp(hiddenBefore, 0.f, room) : room / 2);
    return std::abs(correction) > negligible ? correction : 0;
}

} // namespace

void ScrollView::Describe(Schema<ScrollView>& schema) {
    schema.Field("content", &ScrollView::content);
    schema.Field("viewport", &ScrollView::viewport);
    schema.Field("horizontal", &ScrollView::horizontal);
    schema.Field("vertical", &ScrollView::vertical);
    schema.Field("clamped", &ScrollView::clamped);
    schema.Field("inertia", &ScrollView::inertia);
    schema.Field("wheelStep", &ScrollView::wheelStep);
    schema.Field("onScrolled", &ScrollView::onScrolled);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Bounds view = Viewport()->Rect().LocalBounds();
    const Bounds inner = ContentBounds();
    return {ShareScrolled(view.x - inner.x, inner.width - view.width),
            ShareScrolled(view.y - inner.y, inner.height - view.height)};
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    const Bounds view = Viewport()->Rect().LocalBounds();
    const Bounds inner = ContentBounds();
    const Vec2 step = view.Min() - inner.Min() - (inner.Size() - view.Size()) * value;
    if (step.Length() <= negligible) return;
    content->Rect().Move(step);
    StopGliding();
}

bool ScrollView::Takes(PointerAction action) const {
    return PointerEvent{action}.IsPartOfDrag() || (action == PointerAction::Wheel && wheelStep != 0);
}

void ScrollView::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Wheel) {
        content->Rect().Move((vertical ? Vec2{0, -event.wheel.y} : Vec2{event.wheel.y, 0}) * wheelStep);
    } else if (event.action == PointerAction::DragBegin && !draggingPointer) {
        draggingPointer = event.pointer;
        // Counting from the press makes the first Drag include the way that the pointer went
        // before the drag began.
        lastPointerPosition = event.pressPosition;
        StopGliding();
    } else if (event.action == PointerAction::Drag && draggingPointer == event.pointer) {
        const Rectangle& view = Viewport()->Rect();
        const Vec2 step = AlongFreeAxes(view.ToLocal(event.position) - view.ToLocal(lastPointerPosition));
        lastPointerPosition = event.position;
        content->Rect().Move(step);
        draggedThisFrame += step;
    } else if (event.action == PointerAction::DragEnd && draggingPointer == event.pointer) {
        draggingPointer.reset();
    }
}

void ScrollView::OnAnimate() {
    if (!content) return;
    if (inertia) Glide();
    if (clamped) Clamp();
    if (reported == ContentBounds()) return;
    reported = ContentBounds();
    onScrolled.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    // A pointer left here would keep DragBegin from accepting another.
    draggingPointer.reset();
    StopGliding();
}

Bounds ScrollView::ContentBounds() const {
    return (Viewport()->Rect().WorldMatrix().Inverse() * content->Rect().WorldMatrix()) * content->Rect().LocalBounds();
}

Vec2 ScrollView::AlongFreeAxes(Vec2 step) const {
    return {horizontal ? step.x : 0, vertical ? step.y : 0};
}

void ScrollView::Glide() {
    constexpr float responsiveness = 15;
    constexpr float speedLeftAfterASecond = 0.01f;
    constexpr float slowest = 10;
    // Taken even when no time has passed, so that the sum does not spill into a later frame.
    const Vec2 dragged = std::exchange(draggedThisFrame, {});
    if (DeltaTime() <= 0) return;
    if (draggingPointer) {
        // OnPointer has already moved the content; only the speed is measured here, smoothed over
        // several frames.
        velocity = Lerp(velocity, dragged / DeltaTime(), responsiveness * DeltaTime());
        return;
    }
    // The power makes the slowing independent of the frame rate: a speed of 1000 is 100 after half
    // a second.
    velocity = AlongFreeAxes(velocity) * std::pow(speedLeftAfterASecond, DeltaTime());
    // A press catches the content, so that a tap lands on what it was aimed at.
    if (velocity.Length() < slowest || Controls().IsPointerHeld()) StopGliding();
    content->Rect().Move(velocity * DeltaTime());
}

void ScrollView::Clamp() {
    const Bounds view = Viewport()->Rect().LocalBounds();
    const Bounds inner = ContentBounds();
    const Vec2 correction{Correction(view.x - inner.x, inner.width - view.width),
                          Correction(view.y - inner.y, inner.height - view.height)};
    content->Rect().Move(correction);
    // Stops the glide only along the axis that met its limit.
    if (correction.x != 0) velocity.x = 0;
    if (correction.y != 0) velocity.y = 0;
}

} // namespace engine
