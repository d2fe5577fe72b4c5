#pragma once

#include <pugixml.hpp>

namespace art {

/// Moves the `opacity` of each shape that has only a fill or only a stroke into that paint. It looks the same, but
/// librsvg gives every translucent element a surface as large as the picture, which takes minutes for a leafy tree.
void FoldOpacity(pugi::xml_node root);

} // namespace art
