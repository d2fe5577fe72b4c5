#include "app/Components.h"

namespace fennow {

void AddCoreUiComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
