/*
 * Does the rectangle arithmetic by which pictures are addressed and walked. Right and bottom are
 * exclusive: x = 2 and width = 3 cover columns 2 to 4, and Right() is 5.
 */
#pragma once

#include <algorithm>

namespace art {

/// Whole pixels, measured as in an SVG: from the top left, y down.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && px < Right() && py >= y && py < Bottom(); }
    Rect Grown(int margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    Rect Within(const Rect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const Rect common{left, top, std::min(Right(), other.Right()) - left, std::min(Bottom(), other.Bottom()) - top};
        // Rectangles that do not meet become the default one, so all empty overlaps compare equal.
        return common.Empty() ? Rect{} : common;
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    static Rect Around(const Rect& one, const Rect& other) {
        // Without this, a default rectangle would pull the result to 0, 0; so a box can be grown
        // from an empty one.
        if (one.Empty()) return other;
        if (other.Empty()) return one;
        const int left = std::min(one.x, other.x), top = std::min(one.y, other.y);
        return {left, top, std::max(one.Right(), other.Right()) - left, std::max(one.Bottom(), other.Bottom()) - top};
    }

    bool operator==(const Rect&) const = default;
};

// Goes row by row, and visits nothing when the area is empty.
template <typename Visit>
void ForEachPixel(const Rect& area, Visit visit) {
    for (int y = area.y; y < area.Bottom(); ++y)
        for (int x = area.x; x < area.Right(); ++x) visit(x, y);
}

} // namespace art
