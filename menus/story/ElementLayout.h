#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"
#include "engine/ui/Alignment.h"

// Where the elements of a story lie, by the attributes of their "object" in the script.
namespace fennow {

/// Anchors the element to a box in the story area: a band, a lower corner or, as a rule, the upper left corner.
void LayOutElement(Rectangle& element, const XmlElement& object, Vec2 area);
void InsetText(Rectangle& text, const XmlElement& object);
/// From words such as "top,left".
Alignment TextAlignment(std::string_view words);

} // namespace fennow
