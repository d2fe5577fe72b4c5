#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Camera;

/// The root of something to draw. Wherever it lies in the tree, its rectangle fills the screen (an overlay) or its
/// camera's viewport, at a scale that is either given or follows the size of the screen.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    /// Pixels to the unit.
    float ScaleFactor() const { return Rect().Scale().x; }
    /// The scale while there is no reference size.
    void SetScaleFactor(float value);
    Vec2 ReferenceSize() const { return referenceSize; }
    /// The scale follows the screen, so that the canvas is about this many units large. (0, 0) ends that.
    void SetReferenceSize(Vec2 value);
    /// 0 keeps the reference width, 1 the reference height, anything between is a blend.
    void SetMatch(float value);

    const Ref<Camera>& GetCamera() const { return camera; }
    /// Without a camera the canvas is an overlay.
    void SetCamera(Ref<Camera> value);
    /// In screen pixels.
    Bounds Viewport() const;

    /// Among overlays, and among the canvases of one camera, a higher order is drawn later.
    int order = 0;

private:
    void OnAssembled() override;
    void Fit();
    float ScaleFor(Vec2 pixels) const;

    Ref<Camera> camera;
    float scaleFactor = 1;
    Vec2 referenceSize;
    float match = 0;
    /// In place of the match: the whole reference size is always in view.
    bool contain = false;
};

} // namespace engine
