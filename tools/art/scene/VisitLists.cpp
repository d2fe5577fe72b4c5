#include "tools/art/scene/VisitLists.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace art {

namespace {

using Ids = ItemRoles::Ids;

bool Holds(const Ids& ids, const std::string& id) {
    return std::ranges::count(ids, id) > 0;
}

/// 0 when the item has no such limit.
int PassLimit(const GroupLayout& item, const std::string& name) {
    return std::atoi(item.Value(name).c_str());
}

bool IsDue(const GroupLayout& item, int visit) {
    if (item.Is("collectible")) return visit == std::max(PassLimit(item, "from-pass"), 2);
    const int last = PassLimit(item, "until-pass");
    return visit >= PassLimit(item, "from-pass") && (last == 0 || visit <= last);
}

bool HasRivalIn(const Ids& list, const GroupLayout& item, const ItemRoles& roles) {
    const auto group = roles.groups.find(item.Value("group"));
    return group != roles.groups.end() && std::ranges::find_first_of(list, group->second) != list.end();
}

} // namespace

std::array<Ids, 4> VisitLists(const LocationLayout& layout, const ItemRoles& roles, int firstLength) {
    std::array<Ids, 4> lists = roles.visits;
    if (lists.front().empty() || firstLength <= 0) return lists;

    std::vector<const GroupLayout*> pool;
    for (const GroupLayout& item : layout.groups)
        if (Holds(roles.pool, item.id)) pool.push_back(&item);
    // The order of the drawing would give all that lies at the back of the room first.
    const auto rank = [&lists](const GroupLayout* item) {
        const auto listings = std::ranges::count_if(lists, [item](const Ids& list) { return Holds(list, item->id); });
        return std::tuple(!item->Is("collectible"), listings, !item->Is("prime"), item->id);
    };

    int visit = 0;
    for (Ids& list : lists) {
        const int length = firstLength + visit++;
        std::ranges::sort(pool, {}, rank);
        for (const GroupLayout* item : pool) {
            if (!IsDue(*item, visit) || Holds(list, item->id) || HasRivalIn(list, *item, roles)) continue;
            // The story's own items take the places at a list's end.
            if (item->Is("collectible"))
                list.insert(list.begin(), item->id);
            else if (std::ssize(list) < length)
                list.push_back(item->id);
        }
    }
    return lists;
}

} // namespace art
