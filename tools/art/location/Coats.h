#pragma once

#include "tools/art/location/LocationLayout.h"
#include "tools/art/svg/Excerpts.h"

namespace art {

/// A stretch of the room that can be drawn in one go: either scenery, or one marked group.
struct Coat {
    Excerpts::Elements elements;
    cairo_operator_t blend = CAIRO_OPERATOR_OVER;
    std::optional<GroupLayout> group; ///< still without its pieces
};

/// A location's document, sorted for cutting.
struct Coats {
    std::vector<Coat> room; ///< from back to front
    Excerpts::Elements light;
    std::string roomFilter; ///< taken off the room, to be applied once to the result
};

/// Scenery inside a parallax layer has to move with it, and so is wrapped into props of its own.
Coats SortIntoCoats(pugi::xml_document& document);

} // namespace art
