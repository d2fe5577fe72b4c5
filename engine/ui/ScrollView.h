#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// Lets the player drag its content about; the content glides on for a moment after the release.
class ScrollView final : public Component, public PointerListener {
public:
    static void Describe(Schema<ScrollView>& schema);

    /// The object through which the content is seen: the view's own unless the scene names another.
    Ref<Object> Viewport() const { return viewport ? viewport : Owner(); }
    /// From (0, 0), with the content's lower left corner in view, to (1, 1). It is 0.5 along an axis where all fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void StopGliding() { velocity = {}; }

    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    Ref<Object> content;
    /// The axes along which it can be dragged.
    bool horizontal = true;
    bool vertical = true;
    /// In every frame, whoever moved it, the content is held so that it covers the viewport, or is centred in it.
    bool clamped = true;
    bool inertia = true;
    /// Units for each notch of the wheel; with 0 the view leaves the wheel to others.
    float wheelStep = 0;
    /// Raised once in every frame in which the content has moved.
    Event<Vec2> onScrolled;

private:
    void OnAnimate() override;
    void OnDisable() override;

    /// The content in the viewport's coordinates.
    Bounds ContentBounds() const;
    Vec2 AlongFreeAxes(Vec2 step) const;
    void Glide();
    void Clamp();

    Ref<Object> viewport;
    std::optional<int> draggingPointer;
    Vec2 lastPointerPosition;
    Vec2 draggedThisFrame;
    Vec2 velocity;
    Bounds reported;
};

} // namespace engine
