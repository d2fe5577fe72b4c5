#pragma once

#include "core/Prelude.h"

namespace fennow {

/// A carousel: a row of equally wide buttons, each turned and shrunk by its distance from the centre, that comes to
/// rest on one of them. The scroll view beside it does the dragging.
class CoverFlowScroll final : public Component {
public:
    static void Describe(Schema<CoverFlowScroll>& schema);

    /// Comes to rest on this button, and stays there until the player moves the row.
    void GoToButton(int buttonIndex);
    /// One frame's step of the row towards this position.
    void LerpToButton(int position);

    void StartDrag();
    void EndDrug() { dragging = false; }
    void StartScroll();
    void EndScroll() { scrolling = false; }
    void PointerEnterLeftEdgeTrigger() { EnterEdge(-1); }
    void PointerEnterRightEdgeTrigger() { EnterEdge(1); }
    void PointerExitLeftEdgeTrigger() { LeaveEdge(); }
    void PointerExitRightEdgeTrigger() { LeaveEdge(); }

    /// It may be filled after the start.
    std::vector<Ref<Object>> buttonsArray;
    /// The button that the row rests on, or is heading for.
    int minDistanceButtonIndex = 0;

private:
    void OnFrame() override;

    void LayOut();
    void ShapeButtons();
    void Scroll();
    void Snap();
    void EnterEdge(float direction);
    void LeaveEdge();

    /// The row.
    Ref<Object> scrollPanel;
    Ref<Object> center;
    int spacingBetweenButtons = 0;
    int startButtonIndex = 0;
    /// In degrees; 0 turns nothing.
    float maxAngle = 89;
    float angleChangeSpeed = 10;
    /// 1 shrinks nothing.
    float minScale = 0.4f;
    float scaleChangeSpeed = 10;
    float lerpSpeed = 100;
    /// For the edges, the wheel and the gamepad.
    float horizontalSpeed = 1000;
    bool scrollWithMouse = false;

    std::size_t buttonsLaidOut = 0;
    bool dragging = false;
    bool scrolling = false;
    bool targetNearestButton = true;
    /// The row's step in each frame while the pointer rests in an edge zone.
    float edgeStep = 0;
};

} // namespace fennow
