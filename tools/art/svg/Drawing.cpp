/*
 * Passes an SVG document to librsvg as text and paints it through the bitmap's drawing context,
 * turning the library's errors into exceptions. NaturalSize works without the library, from the
 * root's attributes alone.
 */
#include "tools/art/svg/Drawing.h"

#include "tools/art/svg/Markup.h"

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

void ThrowIfSet(GError* error) {
    if (!error) return;
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

} // namespace

Drawing::Drawing(const pugi::xml_document& document) : handle(nullptr, g_object_unref) {
    const std::string text = ToText(document);
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowIfSet(error);
}

void Drawing::PaintOn(Bitmap& bitmap) const {
    const RsvgRectangle viewport{0, 0, double(bitmap.Width()), double(bitmap.Height())};
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), bitmap.Draw().get(), &viewport, &error);
    ThrowIfSet(error);
}

Rect NaturalSize(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child("svg");
    const auto side = [&](const char* name, size_t placeInViewBox) {
        const pugi::xml_attribute given = root.attribute(name);
        // A percentage says nothing about the size by itself, so width="100%" with the viewBox "0
        // 0 300 200" falls through and gives 300, the number at index 2. A plain "120.6" is
        // rounded to 121.
        if (given && !std::string_view(given.value()).ends_with('%')) return int(std::lround(given.as_double()));
        if (!root.attribute("viewBox")) throw std::runtime_error("the root needs a size or a viewBox");
        return int(std::lround(Numbers(root.attribute("viewBox"), 4)[placeInViewBox]));
    };
    return {0, 0, side("width", 2), side("height", 3)};
}

} // namespace art
