#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Keeps the halves of a differences picture in step. The half that the player dragged last leads, so the other one
/// also follows it while it glides on; when the game scrolls, the left one leads.
class ScrollToFinger final : public Component {
public:
    static void Describe(Schema<ScrollToFinger>& schema);

    /// The other half takes the zoom and the place of the named one.
    void ScrollFingerLeft() const;
    void ScrollFingerRight() const;

private:
    void OnLayout() override;

    Ref<ScrollView> levelLeft;
    Ref<ScrollView> levelRight;
    bool rightLeads = false;
};

} // namespace fennow
