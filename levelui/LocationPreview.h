#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The small picture of a location; empty when it has none.
SpritePtr LocationPreview(const std::string& location);

/// In the current language.
std::string LocationTitle(const std::string& location);

/// Its level file makes it a puzzle, so it has no other mode to offer.
bool IsPuzzleLocation(const std::string& location);

} // namespace fennow
