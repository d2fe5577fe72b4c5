#pragma once

#include "core/Prelude.h"

namespace fennow {

/// What a panorama and its parallax layers share: a panel that scrolls sideways without end, because each of its items
/// jumps by a whole turn when it has drifted half a turn from the middle of the view.
class PanoramaLayer : public Component {
public:
    static void Describe(Schema<PanoramaLayer>& schema);

    /// Fits the items to the picture's scale, which puts them back where the scene had them.
    void AdjustZooming();
    void CalculateOffset();
    /// What to add to an x of the picture, in its own units, to reach the turn of it that the panel has come to.
    float GetLevelPanelOffset(float anchorRelativePositionMultiplier) const;
    /// The point of the panel at which to look for one of its items.
    virtual Vec2 PlaceOf(const Object& item) const;
    /// The panel's position that brings a point of it as near to the middle of the view as its limits allow.
    Vec2 PositionCentring(Vec2 point) const;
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
    void OnCreate() override;
    void OnStart() override;
    /// Comes after everything that moves the panel, so no frame is drawn with a gap.
    void OnLayout() override;
    /// A puzzle only takes its picture of the layers.
    static bool StandsStill();

    /// The items that go round: the children of the panel's "Items", unless the scene lists some.
    std::vector<Ref<Object>> buttonsArray;

private:
    void Wrap(const Ref<Object>& item) const;

    Ref<Object> center;
    std::vector<Vec2> buttonsStartPosition;
    std::vector<Vec2> sizeStartValue;
    Ref<Canvas> scaler;
};

} // namespace fennow
