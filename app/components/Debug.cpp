/*
 * Registers the debug component under its scene name.
 */
#include "app/Components.h"
#include "core/debug/DebugManager.h"

namespace fennow {

void AddDebugComponents(ComponentTypes& types) {
    types.Add<DebugManager>("DebugManager");
}

} // namespace fennow
