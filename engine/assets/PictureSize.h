#pragma once

#include "engine/scene/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// The width and height that the header of a PNG or JPEG file gives, without decoding the picture; nothing when the
/// header is no picture's. Any thread may call this.
std::optional<Vec2> PictureSize(std::string_view bytes);

} // namespace engine
