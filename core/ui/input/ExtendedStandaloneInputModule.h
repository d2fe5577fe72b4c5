#pragma once

#include "core/Prelude.h"
#include "engine/ui/InputModule.h"

namespace fennow {

/// Lets the game logic ask what lies under a pointer.
class ExtendedStandaloneInputModule final : public InputModule {
public:
    static PointerEvent GetPointerEventData(int pointerId = mousePointer);

private:
    void OnCreate() override;

    static inline Ref<ExtendedStandaloneInputModule> _instance;
};

} // namespace fennow
