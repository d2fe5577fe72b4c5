/*
 * Forwards a pointer id to the pointer router and returns the state kept there.
 */
#include "core/ui/input/ExtendedStandaloneInputModule.h"

#include "engine/Services.h"
#include "engine/ui/PointerRouter.h"

namespace fennow {

PointerEvent ExtendedStandaloneInputModule::GetPointerEventData(int pointerId) {
    return Pointers().State(pointerId);
}

} // namespace fennow
