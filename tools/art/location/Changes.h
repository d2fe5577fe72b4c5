#pragma once

#include "tools/art/image/Patch.h"
#include "tools/art/location/LocationLayout.h"
#include "tools/art/svg/Excerpts.h"

#include <pugixml.hpp>

namespace art {

/// How an item looks in the half of the differences mode that has it changed. Without a change, an item is missing
/// from one half instead.
struct Change {
    enum class Kind { Colour, Flip, Size, Without };
    Kind kind = Kind::Flip;
    /// Degrees round the colour wheel, a factor of size, or the place of the first part left out, counted from 1.
    double amount = 0;
    /// The place of the last part left out.
    int last = 0;
};

/// Reads `data-change`: "colour 120", "flip", "size 0.8", "without 3" or "without 12-19", which leaves out parts of the
/// shared object in the order of its drawing. Throws with the item's id when it is none of these.
Change ParseChange(const std::string& id, const std::string& text);

/// Gives the items named in a location's list of changes their `data-change`. Each line reads "id change", and `#`
/// begins a comment. Throws, naming the list and the line, when an id is no item or a change cannot be read.
void MarkChanges(pugi::xml_document& document, const std::string& list, const std::string& listName);

/// A temporary sibling of an item's group that draws the item changed. `body` is where the thing itself draws, without
/// its shadows; it turns and grows about that.
class ChangedCopy final {
public:
    ChangedCopy(pugi::xml_node group, const Excerpts& excerpts, const Change& change, const Rect& body);
    ~ChangedCopy() { element.parent().remove_child(element); }
    ChangedCopy(const ChangedCopy&) = delete;
    ChangedCopy& operator=(const ChangedCopy&) = delete;

    pugi::xml_node element;
};

/// Turns the hue of every pixel by `degrees`; greys stay as they are.
void TurnHue(Patch& patch, double degrees);

/// How many pixels of the screen one unit of the picture takes in a half of the differences mode, on a screen of
/// 1280 x 720, where the halves are smallest: each half is fitted to the height above the level's bottom panel.
float PixelsPerUnitInAHalf(const LocationLayout& layout);

/// One look of the item's place: its colour over the room, and how much of the thing itself is seen at each pixel, from
/// 0 to 1 (nothing of it where its cover lies in front).
struct Look {
    std::function<Colour(int x, int y)> colour;
    std::function<float(int x, int y)> body;
};

/// How far the changed look of an item stands out from the unchanged one, on top of the background.
struct ChangeMeasure {
    /// Pixels of a half, at its size on a screen of 1280 x 720, where the outline or the colour of the thing differs
    /// plainly once fine detail is blurred away. A highlight or a shadow that moves counts for nothing.
    int seen = 0;
    Rect extent;     ///< around the pixels of the picture that differ plainly, in units of the picture
    Rect box;        ///< around what is seen of the thing as it is, in units of the picture
    Rect changedBox; ///< the same of its changed look
};

/// Compares two looks of one place as the player sees them in a half, `pixelsPerUnit` as given above.
ChangeMeasure MeasureChange(const Look& before, const Look& after, const Rect& area, float pixelsPerUnit);

} // namespace art
