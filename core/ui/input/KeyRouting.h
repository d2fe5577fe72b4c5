#pragma once

namespace fennow {

class KeyInputManager;

/// Turns this frame's keys and gamepad buttons into the calls that the matching buttons on the screen would make.
void RouteKeys(KeyInputManager& dialogs);

} // namespace fennow
