/*
 * Turns the two input axes into a velocity each frame and moves the rectangle by it; an axis that
 * is switched off adds nothing.
 */
#include "core/ui/input/ScrollWithGamepadHelpScript.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace fennow {

void ScrollWithGamepadHelpScript::Describe(Schema<ScrollWithGamepadHelpScript>& schema) {
    schema.Field("scrollHorizontal", &ScrollWithGamepadHelpScript::scrollHorizontal);
    schema.Field("horizontalSpeed", &ScrollWithGamepadHelpScript::horizontalSpeed);
    schema.Field("scrollVertical", &ScrollWithGamepadHelpScript::scrollVertical);
    schema.Field("verticalSpeed", &ScrollWithGamepadHelpScript::verticalSpeed);
}

void ScrollWithGamepadHelpScript::OnFrame() {
    const Vec2 velocity{scrollHorizontal ? horizontalSpeed * Controls().Axis("Horizontal") : 0,
                        scrollVertical ? verticalSpeed * Controls().Axis("Vertical") : 0};
    // Scaling by the frame time makes the speed independent of the frame rate: 1000 at full tilt
    // over 0.02 s moves 20 units.
    Rect().Move(-velocity * DeltaTime());
}

} // namespace fennow
