#include "app/Components.h"

namespace fennow {

void AddLevelUiComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
