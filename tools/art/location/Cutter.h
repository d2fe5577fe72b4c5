#pragma once

#include "tools/art/location/LocationLayout.h"
#include "tools/art/support/Files.h"

#include <pugixml.hpp>

namespace art {

/// Cuts a self-contained location into its pieces, and writes them to `images`/`name`/. The icons of its keys go to
/// `images`/Repository/. Every part of the room is drawn once, however many groups there are.
LocationLayout CutLocation(const std::string& name, pugi::xml_document document, const fs::path& images);

} // namespace art
