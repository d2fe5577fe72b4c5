#pragma once

#include "tools/art/scene/ItemRoles.h"

namespace art {

/// What a search asks for on each of the first four visits: the drawing's hand-made lists, filled up to `firstLength`
/// items and one more with each visit. A collectible is listed on the first return that may show it; the other
/// additions are the items listed least so far. Without a hand-made first list, all is left to chance.
std::array<ItemRoles::Ids, 4> VisitLists(const LocationLayout& layout, const ItemRoles& roles, int firstLength);

} // namespace art
