#pragma once

#include "tools/art/scene/ItemRoles.h"
#include "tools/art/scene/LookAlikes.h"

namespace art {

/// What a search asks for on each of the first four visits: the drawing's hand-made lists, filled up to `firstLength`
/// items and one more with each visit, in the silhouettes and the night as well as in the plain search, and never fewer
/// than the visit before. A collectible is listed on the first return that may show it; the other additions are the
/// items listed least so far. No list holds two things whose silhouettes are alike. Without a hand-made first list,
/// all is left to chance.
std::array<ItemRoles::Ids, 4> VisitLists(const LocationLayout& layout, const ItemRoles& roles, int firstLength,
                                         const LookAlikes& lookAlikes = {});

/// The items that may make a difference: those large enough to be told apart in a half.
ItemRoles::Ids DifferencePool(const LocationLayout& layout, const ItemRoles& roles);

/// The differences of the first four visits, which the game takes whole: six, seven, seven and eight, of which two in
/// three are items with a changed look, if there are enough, and the rest are missing from one half. Each visit takes
/// first what no earlier visit asked, changes before missing things, and a missing one first from the drawing's
/// hand-made list of that visit; on every return at least half of a list is new, if the location has enough.
std::array<ItemRoles::Ids, 4> DifferenceLists(const LocationLayout& layout, const ItemRoles& roles);

} // namespace art
