#include "app/Components.h"

namespace fennow {

void AddMenusComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
