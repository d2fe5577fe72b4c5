/*
 * Places an element and its text from the attributes of an XML object. BoxOf works out a box in
 * the units of the area, measured from the bottom left, with missing numbers counting as 0.
 * LayOutElement turns it into shares of the area, which therefore must not be zero wide or high.
 */
#include "menus/story/ElementLayout.h"

#include "engine/assets/Strings.h"
#include "gamelogic/keypoints/Keypoint.h"
#include "gamelogic/keypoints/ScriptValues.h"

namespace fennow {
namespace {

float Offset(const XmlElement& object, std::string_view attribute) {
    return static_cast<float>(ScriptInt(object, attribute).value_or(0));
}

Bounds BoxOf(const XmlElement& object, Vec2 ownSize, Vec2 area) {
    const float width = ScriptFloat(object, "width").value_or(0);
    const float height = ScriptFloat(object, "height").value_or(0);
    const float bottom = Offset(object, "offsetbottom");
    const float left = Offset(object, "offsetleft");
    const float right = Offset(object, "offsetright");
    const std::string align = object.AttributeOr("alignobject");
    if (align == "down") return {0, bottom, area.x, height};
    if (align == "up") return {0, area.y - height, area.x, height};
    // Counted from the right edge: in an area 1000 wide, width 200 and offsetright 50 put the left
    // side at 750, a share of 0.75.
    if (align == "down,right") return {area.x - width - right, bottom, width, height};
    if (align == "down,left") return {left, bottom, width, height};
    // Other alignments, even the same words in another order, end at the top left with the offsets
    // ignored. Unless both width and height are given, the element's own size is used.
    const Vec2 size = width != 0 && height != 0 ? Vec2{width, height} : ownSize;
    return {0, area.y - size.y, size.x, size.y};
}

} // namespace

void LayOutElement(Rectangle& element, const XmlElement& object, Vec2 area) {
    const Bounds box = BoxOf(object, element.Size(), area);
    const auto share = [area](Vec2 point) { return Vec2{point.x / area.x, point.y / area.y}; };
    element.SetPivot({0.5f, 0.5f});
    element.Stretch(share(box.Min()), share(box.Max()));
    const float scale = ScriptFloat(object, "scale").value_or(Keypoint::unchanged);
    element.SetScale(scale == Keypoint::unchanged ? 1 : scale);
}

void InsetText(Rectangle& text, const XmlElement& object) {
    // The second corner is negated so that positive values inset the text from the right and the
    // top.
    text.SetOffsets({Offset(object, "textoffsetleft"), Offset(object, "textoffsetbottom")},
                    {-Offset(object, "textoffsetright"), -Offset(object, "textoffsettop")});
}

Alignment TextAlignment(std::string_view words) {
    const int column = Contains(words, "right") ? 2 : Contains(words, "left") ? 0 : 1;
    const int row = Contains(words, "bottom") ? 2 : Contains(words, "top") ? 0 : 1;
    // Relies on Alignment running row by row from the top left: bottom left gives 2 * 3 + 0 = 6,
    // and no matching word gives 4, the centre.
    return static_cast<Alignment>(row * 3 + column);
}

} // namespace fennow
