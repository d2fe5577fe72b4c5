#pragma once

#include "tools/art/svg/Markup.h"

namespace art {

using Attributes = std::vector<std::pair<const char*, std::string>>;

/// Appends an element. Attributes without a value are left out.
pugi::xml_node AddElement(pugi::xml_node parent, const char* name, const Attributes& attributes = {});
pugi::xml_node AddUse(pugi::xml_node parent, const std::string& path, const Attributes& attributes = {});

} // namespace art
