#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Keeps the halves of a differences picture in step. The left one leads: its canvas does the zooming and the scrolling
/// by keys, edges and hints for both. The right one leads only while the player drags it.
class ScrollToFinger final : public Component {
public:
    static void Describe(Schema<ScrollToFinger>& schema);

    /// The right half takes the left one's place.
    void ScrollFingerLeft();
    /// The left half takes the right one's place, if that is being dragged.
    void ScrollFingerRight();

private:
    void OnLayout() override;

    Ref<ScrollView> levelLeft;
    Ref<ScrollView> levelRight;
};

} // namespace fennow
