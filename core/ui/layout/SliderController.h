#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Slides its rectangle one way and jumps back, so that a strip that repeats its picture seems to scroll without end.
class SliderController final : public Component {
public:
    static void Describe(Schema<SliderController>& schema);

    /// Starts one more round of passes.
    void Slide();

private:
    void OnStart() override;
    Routine MeasureAndSlide();
    Routine RunPasses();

    /// "right", "left", "up" or "down".
    std::string direction = "right";
    /// Seconds for one length of the strip.
    float duration = 1;
    /// Lengths in a pass. A single one becomes two after the first pass, which then begins one length earlier.
    int lenght = 1;

    Vec2 oneLength;
    Vec2 startPosition;
    Vec2 toPosition;
};

} // namespace fennow
