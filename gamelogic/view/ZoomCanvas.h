#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On a level's canvas: zooms it by pinch and wheel, and scrolls its picture by the screen's edges, by the keys and on
/// request. The zoom is the canvas's scale factor.
class ZoomCanvas final : public Component {
public:
    static void Describe(Schema<ZoomCanvas>& schema);

    /// Also zooms out to it; a panorama keeps any zoom that is not below it.
    void CalculateMinScale();
    /// Centres the picture and zooms out, as after a change of the screen.
    void AdjustZooming();
    /// Brings a point of the picture, given in shares of its size, to the middle of the view.
    void ScrollCanvasToPosition(float x, float y, float duration, float delay);
    void ZoomOut(float time);
    /// Moves the view back into the running mode's focus rectangle.
    void KeepInBoundary() const;
    void CheckLeftBoundary() const;
    void CheckRightBoundary() const;
    void SetScrollEnabled(bool value);
    void FixScroll(bool value) { fixScroll = value; }
    void SetScaleFactor(float scale);

    /// The player can neither zoom nor scroll by keys and edges.
    bool fixScroll = false;
    float minScale = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Rectangle& Content() const;
    void HandleInput();
    void Pinch();
    void ZoomByWheel();
    void ZoomTo(float scale);
    void WatchEdges();
    /// The content's x when the view's left edge, or its right one, lies on that of the mode's play rectangle.
    float AtLeftBoundary() const;
    float AtRightBoundary() const;
    Routine CursorMoveDelay();
    Routine ScrollToPosition(Vec2 target, float duration, float delay);
    Routine ZoomToOrigine(float zoomingTime);

    /// Units a second: by the keys, and by the edges.
    float horizontalSpeed = 1500;
    float verticalSpeed = 1500;
    float sensitivityX = 400;
    float sensitivityY = 400;
    /// In squared pixels: how far from the screen's origin a pinching finger must have been.
    int touchDelta = 16;
    bool scrollIsEnabled = true;
    Vec2 edgeVelocity;
    /// The pointer has tapped in the edge zone where it rests, and has not left it since.
    bool tappedAtEdge = false;
    RoutineHandle edgeScroll;
    Ref<Canvas> canScal;
    Ref<ScrollView> scrollView;
};

} // namespace fennow
