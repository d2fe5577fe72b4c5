#pragma once

#include "tools/art/image/Rect.h"

namespace art {

/// The extent of a location, and what lies beyond it: on a panorama the other side, otherwise more of the edge.
struct Canvas {
    Rect bounds;
    bool wraps = false;

    int Column(int x) const {
        return wraps ? (x % bounds.width + bounds.width) % bounds.width : std::clamp(x, 0, bounds.width - 1);
    }
    int Row(int y) const { return std::clamp(y, 0, bounds.height - 1); }

    /// Where a marked group may lie.
    Rect Reach() const {
        const int overhang = wraps ? bounds.width / 4 : 0;
        return {-overhang, 0, bounds.width + 2 * overhang, bounds.height};
    }
};

} // namespace art
