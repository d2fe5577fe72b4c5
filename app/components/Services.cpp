#include "app/Components.h"

namespace fennow {

void AddServicesComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
