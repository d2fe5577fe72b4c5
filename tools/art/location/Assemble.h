#pragma once

#include "tools/art/image/Bitmap.h"
#include "tools/art/location/LocationLayout.h"
#include "tools/art/support/Files.h"

namespace art {

/// Puts the pieces in `folder` together as the game does when a visit begins.
Bitmap Assemble(const LocationLayout& layout, const fs::path& folder);

} // namespace art
