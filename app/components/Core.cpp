#include "app/Components.h"

namespace fennow {

void AddCoreComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
