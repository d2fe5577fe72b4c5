#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// Whether a thing around `box` is large enough to be told apart in a half of the differences mode.
bool LargeEnoughInAHalf(const Rect& box, float pixelsPerUnit);

/// The pixels of a screen of 1280 x 720 to a unit of the location, as large as the game shows it there.
float ScreenScale(const LocationLayout& layout);

/// One sentence, naming the item, for each measurable way in which an item is hidden unfairly.
std::vector<std::string> UnfairHiding(const LocationLayout& layout);

} // namespace art
