#pragma once

#include "gamelogic/items/ItemLists.h"

namespace fennow {

/// Alternative items, of which a pass shows at most one.
struct ExclusiveGroup {
    static void Describe(Schema<ExclusiveGroup>& schema);

    std::string ToString() const;
    /// All members but one, drawn by chance; none when the group keeps them all.
    ItemList DrawSpareMembers() const;

    std::string Group;
    ItemList GroupItems;
    /// The members are never hidden for each other's sake.
    bool SaveInactive = false;
};

/// Things whose silhouettes a player takes for one another: the silhouette mode asks for at most one of them.
struct LookAlikes {
    static void Describe(Schema<LookAlikes>& schema);

    ItemList Items;
};

} // namespace fennow
