#include "app/Components.h"

namespace fennow {

void AddInventoryComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
