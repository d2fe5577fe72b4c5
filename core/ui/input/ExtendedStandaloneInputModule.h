#pragma once

#include "core/Prelude.h"
#include "engine/ui/InputModule.h"

namespace fennow {

/// Lets the game logic ask what lies under a pointer, whichever module the scene has switched on.
class ExtendedStandaloneInputModule final : public InputModule {
public:
    static PointerEvent GetPointerEventData(int pointerId = mousePointer);
};

} // namespace fennow
