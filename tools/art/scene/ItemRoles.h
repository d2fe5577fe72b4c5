#pragma once

#include "tools/art/location/LocationLayout.h"

#include <array>

namespace art {

/// A location's items by the part that they play in the choice of a pass, each named by its id.
struct ItemRoles {
    using Ids = std::vector<std::string>;

    explicit ItemRoles(const LocationLayout& layout);

    /// What the game may choose from: all but keys, the story's own items and those that only a rule shows.
    Ids pool;
    Ids route;
    /// Keys that do not belong to the story are wanted on every visit.
    Ids needed;
    std::array<Ids, 4> visits;
    /// By name. The two items of a pair are alternatives too, in every mode but that of pairs.
    std::map<std::string, Ids> groups;
    bool hasPairs = false;
    /// The places that wait for keys.
    Ids slots;
};

} // namespace art
