#pragma once

#include "core/Prelude.h"

namespace engine {
struct PointerEvent;
}

namespace fennow {

/// Zooms and scrolls the map, whose children are the location buttons. The map's pivot has to lie at the centre of
/// the view; keeping the map in view is left to the scroll view that drags it.
class MapZoom final : public Component {
public:
    static void Describe(Schema<MapZoom>& schema);

    /// Derives the limits from the shapes of screen and map, and goes back to the starting zoom.
    void AdjustZooming();
    /// Brings a point of the map to the centre of the view.
    void CenterOn(Vec2 point);
    /// What a pinch is to a finger.
    void ZoomByWheel(const PointerEvent& event);

    // For the zones along the edges of the view.
    void PointerEnterLeftEdgeTrigger() { edgeVelocity.x = sensitivityX; }
    void PointerEnterRightEdgeTrigger() { edgeVelocity.x = -sensitivityX; }
    void PointerEnterTopEdgeTrigger() { edgeVelocity.y = -sensitivityY; }
    void PointerEnterBottomEdgeTrigger() { edgeVelocity.y = sensitivityY; }
    void PointerExitLeftEdgeTrigger() { edgeVelocity.x = 0; }
    void PointerExitRightEdgeTrigger() { edgeVelocity.x = 0; }
    void PointerExitTopEdgeTrigger() { edgeVelocity.y = 0; }
    void PointerExitBottomEdgeTrigger() { edgeVelocity.y = 0; }

    float currentScale = 1;
    float minScale = 1;
    float maxScale = 2;

private:
    void OnCreate() override;
    void OnFrame() override;

    void ZoomTo(float scale);
    void Pinch();
    bool IsEdgeScrolling() const;
    Routine ScrollAtEdge();

    bool useScale = true;
    int touchDelta = 16;
    /// Units in a second, for the keys and for the edges.
    float horizontalSpeed = 1000;
    float verticalSpeed = 1000;
    float sensitivityX = 2000;
    float sensitivityY = 2000;

    Vec2 edgeVelocity;
    RoutineHandle edgeScrolling;
    Ref<Object> stand;
    Ref<Object> menu;
};

} // namespace fennow
