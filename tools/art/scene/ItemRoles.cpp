/*
 * Sorts a layout's groups into lists of ids in one walk, so each list keeps the layout's order.
 */
#include "tools/art/scene/ItemRoles.h"

#include <stdexcept>

namespace art {

namespace {

// Takes a single digit: "3" gives index 2, while "0" and "12" throw with the item's id.
std::size_t VisitIndex(const GroupLayout& item) {
    const std::string visit = item.Value("visit");
    if (visit.size() != 1 || visit[0] < '1' || visit[0] > '4')
        throw std::runtime_error(item.id + ": data-visit must be 1, 2, 3 or 4");
    return static_cast<std::size_t>(visit[0] - '1');
}

} // namespace

ItemRoles::ItemRoles(const LocationLayout& layout) {
    for (const GroupLayout& item : layout.groups) {
        if (item.kind == "slot") slots.push_back(item.id);
        // A hidden item enters no role, visit or group. One that is both route and key counts as
        // route.
        if (item.kind != "item" || item.Is("hidden")) continue;
        (item.Is("route") ? route : item.Is("key") ? needed : pool).push_back(item.id);
        if (item.data.contains("visit")) visits.at(VisitIndex(item)).push_back(item.id);
        if (item.data.contains("group")) groups[item.Value("group")].push_back(item.id);
        if (item.data.contains("pair")) {
            groups["pair-" + item.Value("pair")].push_back(item.id);
            hasPairs = true;
        }
    }
}

} // namespace art
