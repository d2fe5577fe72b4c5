#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Fills the room between a story screen of fixed size and the edges of its parent with bars.
class BorderResiser final : public Component {
public:
    static void Describe(Schema<BorderResiser>& schema);

    /// Sizes and shows the bars in the next frame.
    void ActivateBorders();
    void DeactivateBorders();

    bool topOrBottom = true;
    /// The bars' thickness.
    float size = 0;

private:
    Routine WaitForNextStart();

    std::vector<Ref<Object>> topAndBottomBorders;
    std::vector<Ref<Object>> leftAndRightBorders;
};

} // namespace fennow
