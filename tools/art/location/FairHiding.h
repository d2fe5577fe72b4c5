#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// One sentence, naming the item, for each measurable way in which an item is hidden unfairly.
std::vector<std::string> UnfairHiding(const LocationLayout& layout);

} // namespace art
