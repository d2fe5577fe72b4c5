#pragma once

#include "tools/art/image/Colour.h"
#include "tools/art/image/Rect.h"

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace art {

/// A picture with eight bits a channel that cairo can draw on. It starts out transparent.
class Bitmap final {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Bitmap(int width, int height, Colour fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Bounds() const { return {0, 0, width, height}; }

    Colour At(int x, int y) const {
        const uint32_t pixel = pixels[Index(x, y)];
        return Colour{float(pixel >> 16 & 255), float(pixel >> 8 & 255), float(pixel & 255), float(pixel >> 24)} *
               (1 / 255.f);
    }
    void Set(int x, int y, Colour colour) { pixels[Index(x, y)] = Pack(colour); }

    /// Rows from the top, each pixel premultiplied 0xAARRGGBB.
    const uint32_t* Pixels() const { return pixels.data(); }

    Context Draw();
    void Paint(const Bitmap& other, cairo_operator_t blend = CAIRO_OPERATOR_OVER);

    /// The middle of `area`, as much of it as has the new shape, at a new size.
    Bitmap Resized(const Rect& area, int newWidth, int newHeight) const;

private:
    static uint32_t Pack(Colour colour) {
        const auto byte = [](float value) { return uint32_t(std::clamp(value, 0.f, 1.f) * 255 + .5f); };
        return byte(colour.a) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
    }
    size_t Index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> Surface() const;

    int width, height;
    std::vector<uint32_t> pixels;
};

} // namespace art
