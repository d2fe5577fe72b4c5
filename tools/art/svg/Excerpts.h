#pragma once

#include "tools/art/image/Patch.h"

#include <pugixml.hpp>

#include <string>
#include <unordered_map>

namespace art {

/// Draws chosen elements of a large document without paying for the rest of it.
class Excerpts final {
public:
    using Elements = std::vector<pugi::xml_node>;

    /// The document must outlive this. Later changes to it are drawn, but new ids are not found.
    Excerpts(const pugi::xml_document& document, const Rect& canvas);

    /// Paints sibling elements as they would look in place, with `area` of the canvas fitted to the bitmap.
    void Paint(const Elements& elements, const Rect& area, Bitmap& bitmap) const;

    Patch Render(const Elements& elements, const Rect& area) const;

    /// A slightly generous rectangle around all that the elements paint inside `area`.
    Rect Locate(const Elements& elements, const Rect& area) const;

    /// The element that `#id` or `url(#id)` stands for, if any.
    pugi::xml_node Find(std::string_view link) const;

private:
    void CopyDefinitions(pugi::xml_node excerpt) const;

    Rect canvas;
    std::unordered_map<std::string, pugi::xml_node> byId;
    Elements styleSheets;
};

} // namespace art
