/*
 * Lets cairo draw directly on a bitmap's own pixels. Draw and Paint wrap the pixel vector in a
 * temporary surface, and Resized paints one bitmap onto another through the same path. No pixels
 * are copied for a surface, so a bitmap must outlive any context drawn from it.
 */
#include "tools/art/image/Bitmap.h"

#include <fmt/core.h>

#include <stdexcept>

namespace art {

namespace {
constexpr int LargestSide = 16384;
}

Bitmap::Bitmap(int width, int height, Colour fill) : width(width), height(height) {
    if (width < 1 || height < 1 || width > LargestSide || height > LargestSide)
        throw std::runtime_error(fmt::format("a picture cannot be {} x {}", width, height));
    // The index just past the last row is width times height, computed in size_t.
    pixels.assign(Index(0, height), Pack(fill));
}

Bitmap::Context Bitmap::Draw() {
    // The temporary surface may go at once, as the context keeps its own reference to it.
    return {cairo_create(Surface().get()), cairo_destroy};
}

void Bitmap::Paint(const Bitmap& other, cairo_operator_t blend) {
    const Context context = Draw();
    cairo_set_source_surface(context.get(), other.Surface().get(), 0, 0);
    cairo_set_operator(context.get(), blend);
    cairo_paint(context.get());
}

Bitmap Bitmap::Resized(const Rect& area, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    // The larger scale fills the whole result and cuts the rest evenly. An area of 200 x 100 made
    // 50 x 50 is scaled by 0.5, not 0.25, and loses 25 new pixels on either side.
    const double scale = std::max(double(newWidth) / area.width, double(newHeight) / area.height);
    const Context context = result.Draw();
    cairo_translate(context.get(), newWidth / 2., newHeight / 2.);
    cairo_scale(context.get(), scale, scale);
    cairo_set_source_surface(context.get(), Surface().get(), -area.x - area.width / 2., -area.y - area.height / 2.);
    // Repeats the border pixels outwards; otherwise the edges would blend with transparency.
    cairo_pattern_set_extend(cairo_get_source(context.get()), CAIRO_EXTEND_PAD);
    cairo_paint(context.get());
    return result;
}

std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> Bitmap::Surface() const {
    // cairo has no read-only surfaces; the constant members use this one only as a source.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width, height, width * 4),
            cairo_surface_destroy};
}

} // namespace art
