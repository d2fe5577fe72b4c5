#include "app/Components.h"

namespace fennow {

void AddDebugComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
