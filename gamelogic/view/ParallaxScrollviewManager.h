#pragma once

#include "engine/ui/PointerEvent.h"
#include "gamelogic/view/PanoramaLayer.h"

namespace fennow {

/// A layer of a panorama that follows the main one at another speed, and so seems nearer or farther.
class ParallaxScrollviewManager final : public PanoramaLayer, public PointerListener {
public:
    static void Describe(Schema<ParallaxScrollviewManager>& schema);

    /// Makes the main layer follow this one.
    void MoveMainScrollPanel();
    /// An animated item is met where its animation begins.
    Vec2 PlaceOf(const Object& item) const override;

    /// A drag that begins on one of the layer's items scrolls the panorama like any other.
    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    /// The layer does not follow the main one.
    bool pauseScrolling = false;

private:
    void OnCreate() override;
    void OnLayout() override;
    void ResetObjectsPosition();

    float parallaxValue = 0;
    Ref<Object> mainScrollPanel;
};

} // namespace fennow
