#pragma once

#include "tools/art/location/LocationLayout.h"

namespace art {

/// The template of a location's picture: the background with every item, prop, slot and effect in its place.
/// `routeStep` is the step of the story that leads here; empty when none does.
std::string PictureTemplate(const LocationLayout& layout, const std::string& routeStep);

/// A panorama is also written in the form that goes round: its room, and apart from that its parallax layers.
std::string PanoramaTemplate(const LocationLayout& layout, const std::string& routeStep);
std::string LayersTemplate(const LocationLayout& layout, const std::string& routeStep);

/// As a scene file has it.
std::string PictureSize(const LocationLayout& layout);

} // namespace art
