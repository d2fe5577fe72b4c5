/*
 * Passes a scene's question about a pointer to the shared router.
 */
#include "engine/ui/InputModule.h"

#include "engine/Services.h"
#include "engine/ui/PointerRouter.h"

namespace engine {

PointerEvent InputModule::PointerState(int pointer) const {
    return Pointers().State(pointer);
}

} // namespace engine
