#pragma once

#include "engine/scene/Geometry.h"

#include <optional>

namespace engine {

class Object;

/// Where an object lies within its parent. Everything is right when read, straight after any change.
///
/// The anchors mark out a box in the parent (0..1); the rectangle is that box plus its relative size, and its pivot
/// lies at its position from the same relative point of that box. Local coordinates have their origin at the pivot.
/// World coordinates are screen pixels, under every camera.
class Rectangle final {
public:
    explicit Rectangle(Object& object) : owner(object) {}
    Rectangle(const Rectangle&) = delete;

    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    Vec2 AnchorCenter() const { return (anchorMin + anchorMax) / 2; }
    Vec2 Pivot() const { return pivot; }
    /// The anchored position.
    Vec2 Position() const { return position; }
    /// The size beyond that of the anchors' box: the whole size when both anchors are one point.
    Vec2 RelativeSize() const { return relativeSize; }
    /// From the lower left anchor to the lower left corner.
    Vec2 OffsetMin() const { return position - relativeSize * pivot; }
    /// From the upper right anchor to the upper right corner.
    Vec2 OffsetMax() const { return OffsetMin() + relativeSize; }
    Vec2 Scale() const { return scale; }
    /// Degrees anticlockwise, from 0 up to but not including 360.
    float Rotation() const { return rotation; }
    /// Degrees about the vertical axis; drawn as a narrowing.
    float Turn() const { return turn; }

    /// Anchors and pivot change alone: position and relative size keep their numbers.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value) { Change(pivot, value); }
    void SetPosition(Vec2 value) { Change(position, value); }
    void Move(Vec2 step) { SetPosition(position + step); }
    void SetRelativeSize(Vec2 value) { Change(relativeSize, value); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 value) { SetOffsets(value, OffsetMax()); }
    void SetOffsetMax(Vec2 value) { SetOffsets(OffsetMin(), value); }
    /// Fills the box between the given anchors exactly.
    void Stretch(Vec2 min = {0, 0}, Vec2 max = {1, 1});
    void SetScale(Vec2 value) { Change(scale, value); }
    void SetScale(float value) { SetScale({value, value}); }
    void SetRotation(float degrees);
    void SetTurn(float degrees) { Change(turn, degrees); }

    /// The size in the object's own units, whatever the anchors.
    Vec2 Size() const { return Placed().size; }
    void SetSize(Vec2 value);
    Bounds LocalBounds() const { return Bounds::Between(-Size() * pivot, Size() - Size() * pivot); }
    /// From the parent's pivot to this pivot, in the parent's units.
    Vec2 LocalPosition() const { return AnchorPoint() + position; }
    void SetLocalPosition(Vec2 value) { SetPosition(value - AnchorPoint()); }

    const Matrix& WorldMatrix() const { return Placed().toWorld; }
    Vec2 WorldPosition() const { return WorldMatrix().origin; }
    void SetWorldPosition(Vec2 value);
    Bounds WorldBounds() const { return WorldMatrix() * LocalBounds(); }
    Vec2 ToWorld(Vec2 local) const { return WorldMatrix() * local; }
    Vec2 ToLocal(Vec2 world) const { return WorldMatrix().Inverse() * world; }
    bool ContainsWorldPoint(Vec2 world) const;

    /// For canvases: from now on the rectangle fills this part of the screen at this scale, whatever its parent.
    void PinToScreen(const Bounds& pixels, float pixelsPerUnit);

private:
    friend class Object;

    struct Placement {
        Vec2 size;
        Matrix toWorld;
    };

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        Invalidate();
    }
    void Invalidate();
    const Placement& Placed() const;
    const Rectangle* Parent() const;
    Bounds AnchorBox() const;
    Vec2 AnchorPoint() const;
    /// After a change of parent: back to where it was on the screen.
    void Restore(const Placement& before);

    Object& owner;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 relativeSize{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;
    float turn = 0;
    bool pinned = false;
    mutable std::optional<Placement> placement;
};

} // namespace engine
