#include "tools/art/svg/Drawing.h"

#include "tools/art/svg/Markup.h"

#include <cmath>
#include <stdexcept>

namespace art {

namespace {

void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

RsvgRectangle Viewport(const Rect& bounds) {
    return {0, 0, double(bounds.width), double(bounds.height)};
}

} // namespace

Drawing::Drawing(const pugi::xml_document& document) : handle(nullptr, g_object_unref) {
    const std::string text = ToText(document);
    GError* error = nullptr;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
    ThrowIfSet(error);
}

void Drawing::PaintOn(Bitmap& bitmap) const {
    const RsvgRectangle viewport = Viewport(bitmap.Bounds());
    GError* error = nullptr;
    rsvg_handle_render_document(handle.get(), bitmap.Draw().get(), &viewport, &error);
    ThrowIfSet(error);
}

Rect Drawing::Ink(const Rect& bitmapBounds) const {
    const RsvgRectangle viewport = Viewport(bitmapBounds);
    RsvgRectangle ink{};
    GError* error = nullptr;
    rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error);
    ThrowIfSet(error);
    const int left = int(std::floor(ink.x)), top = int(std::floor(ink.y));
    return {left, top, int(std::ceil(ink.x + ink.width)) - left, int(std::ceil(ink.y + ink.height)) - top};
}

Rect NaturalSize(const pugi::xml_document& document) {
    const pugi::xml_node root = document.child("svg");
    const auto side = [&](const char* name, size_t placeInViewBox) {
        const pugi::xml_attribute given = root.attribute(name);
        if (given && !std::string_view(given.value()).ends_with('%')) return int(std::lround(given.as_double()));
        if (!root.attribute("viewBox")) throw std::runtime_error("the root needs a size or a viewBox");
        return int(std::lround(Numbers(root.attribute("viewBox"), 4)[placeInViewBox]));
    };
    return {0, 0, side("width", 2), side("height", 3)};
}

} // namespace art
