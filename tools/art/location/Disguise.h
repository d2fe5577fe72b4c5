#pragma once

#include "tools/art/image/Bitmap.h"
#include "tools/art/location/LocationLayout.h"
#include "tools/art/support/Files.h"

#include <map>

namespace art {

/// How an item's look compares with what lies round it in the finished picture, by day.
struct Likeness {
    /// Between the mean colour of what shows of the item and that of a ring of the picture round it, in CIELAB units:
    /// under about 10 the two read as one stuff, over 30 the item stands out.
    float colour = 0;
};

/// Measures every item of a location from its finished pieces in `folder`, on the assembled picture `whole`.
std::map<std::string, Likeness> MeasureLikeness(const LocationLayout& layout, const Bitmap& whole,
                                                const fs::path& folder);

/// One line on how hard the location's search is: its items, the share hidden like with like (`data-among`), the
/// share at least 15 % covered, and how far each item hidden like with like lies in colour from its surroundings.
std::string HidingSummary(const LocationLayout& layout, const std::map<std::string, Likeness>& likeness);

/// One sentence, naming the item, for each item marked as hidden among like things that plainly stands out from them.
std::vector<std::string> UnlikeSurroundings(const LocationLayout& layout,
                                            const std::map<std::string, Likeness>& likeness);

} // namespace art
