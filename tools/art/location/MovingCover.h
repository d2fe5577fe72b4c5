#pragma once

#include "tools/art/location/LocationLayout.h"
#include "tools/art/support/Files.h"

namespace art {

/// One sentence for each item of a panorama that something of a parallax layer can come in front of as the view goes
/// round, judged by the pieces in `folder`. A moving cover gives away where an item is, or hides one that was seen.
std::vector<std::string> CoversOnTheMove(const LocationLayout& layout, const fs::path& folder);

} // namespace art
