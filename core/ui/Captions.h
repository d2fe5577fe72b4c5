#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Writes the text of a key into the first Text on the object or below it, such as a button's caption.
void SetCaption(const Ref<Object>& object, std::string_view key);

} // namespace fennow
