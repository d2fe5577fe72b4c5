#pragma once

#include "core/Prelude.h"

namespace fennow {

/// What a panorama and its parallax layers share: a panel that scrolls sideways without end, because each of its items
/// jumps by a whole turn when it has drifted half a turn from the middle of the view.
class PanoramaLayer : public Component {
public:
    static void Describe(Schema<PanoramaLayer>& schema);

    /// Fits the items to the picture's scale, a moment later.
    void AdjustZooming();
    void CalculateOffset();
    /// What to add to an x of the picture, in its own units, to reach the turn of it that the panel has come to.
    float GetLevelPanelOffset(float anchorRelativePositionMultiplier) const;
    /// One turn, in the panel's units.
    float Width() const { return sizeBG.x * kZoom * speed; }

    Ref<Object> scrollPanel;
    /// The picture's designed size, and its scale.
    Vec2 sizeBG;
    float kZoom = 1;
    /// How far the panel may move up and down.
    float offset = 0;
    /// How far this panel moves for each unit of the main one.
    float speed = 1;

protected:
    /// Notes the items' places and sizes, from which every fit starts.
    void RecordItems();
    /// The step of every frame, after the panel has moved.
    void ClampAndWrap();

    std::vector<Ref<Object>> buttonsArray;

private:
    Routine Refit();

    Ref<Object> center;
    std::vector<Vec2> buttonsStartPosition;
    std::vector<Vec2> sizeStartValue;
    float currentZoom = 0;
    float currentScaleFactor = 0;
};

} // namespace fennow
