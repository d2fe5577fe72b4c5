#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// The resources that hold a location's level and its picture.
std::string LevelTemplatePath(const LocationLayout& layout);
std::string PictureTemplatePath(const LocationLayout& layout);
std::string PanoramaTemplatePath(const LocationLayout& layout);
std::string LayersTemplatePath(const LocationLayout& layout);

/// The shared level template, filled in with a location's picture and its lists of items.
/// `puzzle` is "swap", "turn" or "both": what the player does with the pieces.
std::string LevelTemplate(const LocationLayout& layout, const std::string& puzzle, int firstListLength);

/// The scene of a location that needs nothing more.
std::string PlainScene(const LocationLayout& layout);

} // namespace art
