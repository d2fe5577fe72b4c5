#pragma once

#include "core/Prelude.h"
#include "engine/ui/Graphic.h"

namespace fennow {

/// Lets a tap reach a picture only on or near its opaque pixels.
class RaycastMask final : public Component, public HitFilter {
public:
    static void Describe(Schema<RaycastMask>& schema);

    /// `sp` is a screen point or, for the background's catcher, a point measured from the picture's lower left corner.
    bool IsRaycastLocationValid(Vec2 sp, bool isCalledFormBackCatherScript = false);
    bool AcceptsHit(Vec2 screenPoint) override { return IsRaycastLocationValid(screenPoint); }

    /// A pixel is opaque above this alpha; 0 accepts the whole rectangle.
    float alphaThreshhold = 0.2f;
};

} // namespace fennow
