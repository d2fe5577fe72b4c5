#pragma once

#include "tools/art/location/LocationLayout.h"
#include "tools/art/scene/LookAlikes.h"

namespace art {

/// The resources that hold a location's level and its picture.
std::string LevelTemplatePath(const LocationLayout& layout);
std::string PictureTemplatePath(const LocationLayout& layout);
std::string PanoramaTemplatePath(const LocationLayout& layout);
std::string LayersTemplatePath(const LocationLayout& layout);

/// The shared level template, filled in with a location's picture and its lists of items.
/// `puzzle` is "swap", "turn" or "both": what the player does with the pieces. The silhouette mode never asks two of
/// `lookAlikes` together.
std::string LevelTemplate(const LocationLayout& layout, const std::string& puzzle, int firstListLength,
                          const LookAlikes& lookAlikes = {});

/// The scene of a location that needs nothing more.
std::string PlainScene(const LocationLayout& layout);

} // namespace art
