#include "app/Components.h"

namespace fennow {

void AddModesComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
