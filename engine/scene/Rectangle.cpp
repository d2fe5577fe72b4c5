/*
 * Places a rectangle relative to its parent from anchors, pivot, position, relative size, rotation
 * and scale. Placed works out the size and the world matrix on demand and keeps them until
 * Invalidate drops them here and below. A rectangle that is pinned or has no parent is placed
 * directly in world space.
 */
#include "engine/scene/Rectangle.h"

#include "engine/scene/Object.h"

namespace engine {

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    Change(anchorMin, min);
    Change(anchorMax, max);
}

void Rectangle::SetOffsets(Vec2 min, Vec2 max) {
    // The size must be set first, as the position is computed from it. Offsets (10, 10) and (-10,
    // -10) with a centred pivot give relative size (-20, -20) and position (0, 0).
    SetRelativeSize(max - min);
    SetPosition(min + relativeSize * pivot);
}

void Rectangle::Stretch(Vec2 min, Vec2 max) {
    SetAnchors(min, max);
    SetOffsets({}, {});
}

void Rectangle::SetRotation(float degrees) {
    constexpr float fullCircle = 360;
    // Rounding down also wraps negative angles: -90 becomes 270. A tiny negative angle can round
    // to exactly 360, which the next line turns into 0.
    const float wrapped = degrees - fullCircle * std::floor(degrees / fullCircle);
    Change(rotation, wrapped < fullCircle ? wrapped : 0.f);
}

void Rectangle::SetSize(Vec2 value) {
    // The stored size is what is added to the anchor box: 80 wide in a box of 100 is stored as
    // -20.
    SetRelativeSize(value - AnchorBox().Size());
}

void Rectangle::SetWorldPosition(Vec2 value) {
    const Rectangle* parent = Parent();
    SetLocalPosition(parent ? parent->ToLocal(value) : value);
}

bool Rectangle::ContainsWorldPoint(Vec2 world) const {
    return !WorldMatrix().IsFlat() && LocalBounds().Contains(ToLocal(world));
}

void Rectangle::PinToScreen(const Bounds& pixels, float pixelsPerUnit) {
    // Pinning comes first because it makes Parent return null, so the values below are not
    // relative to a parent.
    Change(pinned, true);
    SetPivot({0.5f, 0.5f});
    SetPosition(pixels.Center());
    // Divided here because the scale multiplies it again: 1920 pixels at 2 per unit become 960
    // units at scale 2.
    SetRelativeSize(pixels.Size() / pixelsPerUnit);
    SetScale(pixelsPerUnit);
}

void Rectangle::Invalidate() {
    // A child is only ever placed after its parent, so below an unplaced rectangle nothing is left to forget.
    if (!placement) return;
    placement.reset();
    for (const auto& child : owner.OwnedChildren()) child->Rect().Invalidate();
}

const Rectangle::Placement& Rectangle::Placed() const {
    if (!placement) {
        // A turn narrows the width alone: at 60 degrees the cosine halves it.
        const float narrowing = turn == 0 ? 1 : std::cos(Radians(turn));
        const Matrix local = Matrix::Of(LocalPosition(), rotation, {scale.x * narrowing, scale.y});
        const Rectangle* parent = Parent();
        placement = {AnchorBox().Size() + relativeSize, parent ? parent->WorldMatrix() * local : local};
    }
    return *placement;
}

const Rectangle* Rectangle::Parent() const {
    return pinned || !owner.parent ? nullptr : &owner.parent->Rect();
}

Bounds Rectangle::AnchorBox() const {
    // Without a parent the box is empty and lies at the origin, so the relative size is the whole
    // size.
    const Bounds whole = Parent() ? Parent()->LocalBounds() : Bounds{};
    return Bounds::Between(whole.Min() + whole.Size() * anchorMin, whole.Min() + whole.Size() * anchorMax);
}

Vec2 Rectangle::AnchorPoint() const {
    const Bounds box = AnchorBox();
    return box.Min() + box.Size() * pivot;
}

void Rectangle::Restore(const Placement& before) {
    if (pinned) return;
    // Undoing the new parent's mapping leaves the local matrix that reproduces the old place on
    // the screen.
    const Matrix local = Parent() ? Parent()->WorldMatrix().Inverse() * before.toWorld : before.toWorld;
    SetSize(before.size);
    SetLocalPosition(local.origin);
    // A flat matrix yields no usable angle or scale, and with a turn its x axis already contains
    // the narrowing, which would be applied twice.
    if (local.IsFlat() || turn != 0) return;
    SetScale(local.Scale());
    // Rounded, so that a rectangle lifted out and put back has exactly the angle that it had.
    constexpr float stepsPerDegree = 100;
    SetRotation(std::round(std::atan2(local.xAxis.y, local.xAxis.x) / Radians(1) * stepsPerDegree) / stepsPerDegree);
}

} // namespace engine
