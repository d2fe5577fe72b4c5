#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// A scene's view of the pointers. Pointer events are sent with or without one.
class InputModule : public Component {
public:
    PointerEvent PointerState(int pointer) const;
};

} // namespace engine
