#pragma once

#include "tools/art/image/Bitmap.h"

#include <functional>

namespace art {

/// A precise picture of one area of a larger canvas, addressed in the canvas's coordinates and transparent outside.
class Patch final {
public:
    Patch() = default;
    explicit Patch(const Rect& area);
    explicit Patch(const Bitmap& bitmap, int x = 0, int y = 0);

    const Rect& Area() const { return area; }
    Colour At(int x, int y) const { return area.Contains(x, y) ? pixels[Index(x, y)] : Colour{}; }
    void Set(int x, int y, Colour colour) { pixels[Index(x, y)] = colour; }

    /// The smallest rectangle around the pixels whose alpha exceeds `threshold`.
    Rect Extent(float threshold) const;
    Patch Cropped(const Rect& newArea) const;
    Bitmap ToBitmap() const;

    /// Gives the pixels that are not `known` the mean of their known neighbours, ring after ring up to `reach`.
    void Spread(const std::function<bool(int x, int y)>& known, int reach);

private:
    size_t Index(int x, int y) const { return size_t(y - area.y) * size_t(area.width) + size_t(x - area.x); }

    Rect area;
    std::vector<Colour> pixels;
};

} // namespace art
