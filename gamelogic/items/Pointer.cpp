/*
 * Checks for a joystick on each call, and falls back to the controls' pointer when no
 * "EventSystem" cursor is found.
 */
#include "gamelogic/items/Pointer.h"

#include "core/helpers/Device.h"
#include "engine/Services.h"
#include "engine/ui/VirtualCursor.h"

namespace fennow {

Vec2 PointedAt() {
    const Ref<VirtualCursor> cursor = HelpFunctions::JoystickPresent() ? Find<VirtualCursor>("EventSystem") : nullptr;
    return cursor ? cursor->Position() : Controls().PointerPosition();
}

} // namespace fennow
