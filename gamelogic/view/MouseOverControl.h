#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

namespace fennow {

/// Beside the scroll view of one half of a differences picture: knows whether the player is dragging it.
class MouseOverControl final : public Component, public PointerListener {
public:
    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    bool dragging = false;
};

} // namespace fennow
