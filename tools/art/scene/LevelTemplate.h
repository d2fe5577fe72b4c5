#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// The resources that hold a location's level and its picture.
std::string LevelTemplatePath(const LocationLayout& layout);
std::string PictureTemplatePath(const LocationLayout& layout);

/// The shared level template, filled in with a location's picture and its lists of items.
std::string LevelTemplate(const LocationLayout& layout);

/// The scene of a location that needs nothing more.
std::string PlainScene(const LocationLayout& layout);

} // namespace art
