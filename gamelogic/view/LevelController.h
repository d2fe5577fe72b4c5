#pragma once

#include "core/Prelude.h"

namespace fennow {

/// On a level's picture: sizes it to cover the screen or, in the differences mode, to fill the screen's height.
class LevelController final : public Component {
public:
    void AdjustZooming();

    /// The factor of the latest fit, and the product of them all: units of the canvas to one of the picture.
    float zoom = 0;
    float cummulativeZoom = 1;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine LateStart();
};

} // namespace fennow
