/*
 * Raises a flag when a drag begins and lowers it when the drag ends, taking no other pointer
 * actions.
 */
#include "gamelogic/view/MouseOverControl.h"

namespace fennow {

bool MouseOverControl::Takes(PointerAction action) const {
    return action == PointerAction::DragBegin || action == PointerAction::DragEnd;
}

void MouseOverControl::OnPointer(const PointerEvent& event) {
    dragging = event.action == PointerAction::DragBegin;
}

} // namespace fennow
