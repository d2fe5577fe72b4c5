#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// The template of a location's picture: the background with every item, prop, slot and effect in its place.
/// `routeStep` is the step of the story that leads here; empty when none does.
std::string PictureTemplate(const LocationLayout& layout, const std::string& routeStep);

} // namespace art
