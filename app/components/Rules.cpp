#include "app/Components.h"

namespace fennow {

void AddRulesComponents([[maybe_unused]] ComponentTypes& types) {}

} // namespace fennow
