#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Moves its rectangle against the stick or the arrow keys. Keeping it in bounds is left to a scroll view.
class ScrollWithGamepadHelpScript final : public Component {
public:
    static void Describe(Schema<ScrollWithGamepadHelpScript>& schema);

    bool scrollHorizontal = false;
    bool scrollVertical = false;
    /// Units in a second at full tilt.
    float horizontalSpeed = 1000;
    float verticalSpeed = 1000;

private:
    void OnFrame() override;
};

} // namespace fennow
