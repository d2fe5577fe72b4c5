#pragma once

#include "tools/art/image/Bitmap.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace art {

/// A self-contained SVG document, ready to be drawn.
class Drawing final {
public:
    explicit Drawing(const pugi::xml_document& document);

    /// Fits the drawing to the bitmap. Its blend modes act on what the bitmap already holds.
    void PaintOn(Bitmap& bitmap) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle;
};

/// The root's width and height, or else those of its view box.
Rect NaturalSize(const pugi::xml_document& document);

} // namespace art
