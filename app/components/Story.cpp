#include "app/Components.h"

namespace fennow {

void AddStoryComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
