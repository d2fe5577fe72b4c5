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

/// How far the changed look of an item stands out from the unchanged one, on top of the background.
struct ChangeMeasure {
    int pixels = 0; ///< that differ plainly
    Rect extent;    ///< around them
};

/// Compares two pictures of one place as the player sees them.
ChangeMeasure MeasureChange(const std::function<Colour(int x, int y)>& before,
                            const std::function<Colour(int x, int y)>& after, const Rect& area);

} // namespace art
