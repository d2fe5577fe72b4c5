#include "tools/art/scene/VisitLists.h"

#include "tools/art/location/Changes.h"
#include "tools/art/location/FairHiding.h"

#include <algorithm>
#include <cstdlib>
#include <fmt/core.h>
#include <optional>
#include <stdexcept>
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

/// Alternatives of one another never make two differences of one visit.
bool HasAlternativeIn(const Ids& list, const GroupLayout& item, const ItemRoles& roles) {
    return std::ranges::any_of(roles.groups, [&](const auto& group) {
        const Ids& members = group.second;
        return Holds(members, item.id) && std::ranges::find_first_of(list, members) != list.end();
    });
}

/// Takes up to `count` of `candidates` into `list`, going round from `next`, which it moves on.
void TakeInTurn(const std::vector<const GroupLayout*>& candidates, std::size_t& next, int count, int visit,
                const ItemRoles& roles, Ids& list) {
    for (std::size_t tried = 0; tried < candidates.size() && count > 0; ++tried, ++next) {
        const GroupLayout& item = *candidates[next % candidates.size()];
        const int last = PassLimit(item, "until-pass");
        if (visit < PassLimit(item, "from-pass") || (last != 0 && visit > last)) continue;
        if (Holds(list, item.id) || HasAlternativeIn(list, item, roles)) continue;
        list.push_back(item.id);
        --count;
    }
}

/// The plain search asks for every listed item, the silhouettes leave out those without a telling outline, and the
/// night those lost in its grey.
class SeekModes {
public:
    static constexpr std::size_t Count = 3;

    SeekModes(const std::vector<const GroupLayout*>& pool, const LookAlikes& lookAlikes) : lookAlikes(lookAlikes) {
        for (const GroupLayout* item : pool) items.emplace(item->id, item);
    }

    static bool Fits(const GroupLayout& item, std::size_t mode) {
        return mode == 0 || !item.Is(mode == 1 ? "no-contour" : "no-night");
    }

    /// In how many modes the item is left out.
    static int Unfit(const GroupLayout& item) {
        int modes = 0;
        for (std::size_t mode = 0; mode < Count; ++mode) modes += Fits(item, mode) ? 0 : 1;
        return modes;
    }

    int Asked(const Ids& list, std::size_t mode) const {
        return static_cast<int>(
            std::ranges::count_if(list, [&](const std::string& id) { return Fits(Item(id), mode); }));
    }

    /// How many modes the item does not serve among those that want more than the list gives them: `Count` when none
    /// wants it, 0 when it serves all that want more.
    int Misses(const Ids& list, const GroupLayout& item, const std::array<int, Count>& wanted) const {
        int wanting = 0, served = 0;
        for (std::size_t mode = 0; mode < Count; ++mode) {
            if (Asked(list, mode) >= wanted.at(mode)) continue;
            ++wanting;
            served += Fits(item, mode) ? 1 : 0;
        }
        return served == 0 ? static_cast<int>(Count) : wanting - served;
    }

    bool HasLookAlikeIn(const Ids& list, const GroupLayout& item) const {
        return Fits(item, 1) &&
               std::ranges::any_of(list, [&](const std::string& id) { return AreAlike(Item(id), item); });
    }

    std::optional<std::pair<std::string, std::string>> LookAlikesIn(const Ids& list) const {
        for (auto first = list.begin(); first != list.end(); ++first)
            for (auto second = std::next(first); second != list.end(); ++second)
                if (AreAlike(Item(*first), Item(*second))) return std::pair(*first, *second);
        return std::nullopt;
    }

private:
    const GroupLayout& Item(const std::string& id) const { return *items.at(id); }

    /// Only the silhouette mode shows them alike, and it asks for neither of a pair that it leaves out.
    bool AreAlike(const GroupLayout& first, const GroupLayout& second) const {
        return Fits(first, 1) && Fits(second, 1) && lookAlikes.Alike(first.object, second.object);
    }

    const LookAlikes& lookAlikes;
    std::map<std::string, const GroupLayout*> items;
};

} // namespace

Ids DifferencePool(const LocationLayout& layout, const ItemRoles& roles) {
    // What a picture holds around a thing: its transparent margin and its smoothed rim.
    constexpr int rim = 2;
    const float scale = PixelsPerUnitInAHalf(layout);
    Ids pool;
    for (const GroupLayout& item : layout.groups) {
        if (!Holds(roles.pool, item.id)) continue;
        const bool large = item.changed
                               ? LargeEnoughInAHalf(item.box, scale) && LargeEnoughInAHalf(item.changedBox, scale)
                               : LargeEnoughInAHalf(item.picture.area.Grown(-rim), scale);
        if (large) pool.push_back(item.id);
    }
    return pool;
}

std::array<Ids, 4> DifferenceLists(const LocationLayout& layout, const ItemRoles& roles) {
    constexpr std::array<int, 4> lengths{6, 7, 7, 7};
    // From the first return on, at least half of a list has not been asked before.
    constexpr int firstReturn = 2;
    const Ids pool = DifferencePool(layout, roles);
    std::vector<const GroupLayout*> changed, missing;
    for (const GroupLayout& item : layout.groups)
        if (Holds(pool, item.id)) (item.changed ? changed : missing).push_back(&item);

    std::array<Ids, 4> lists;
    Ids shown;
    std::size_t nextChanged = 0, nextMissing = 0;
    for (std::size_t index = 0; index < lists.size(); ++index) {
        const int visit = static_cast<int>(index) + 1, length = lengths.at(index);
        Ids& list = lists.at(index);
        const auto wanted = [&] { return length - static_cast<int>(list.size()); };
        const auto unshown = [&](const std::vector<const GroupLayout*>& items) {
            std::vector<const GroupLayout*> fresh;
            std::ranges::copy_if(items, std::back_inserter(fresh),
                                 [&](const GroupLayout* item) { return !Holds(shown, item->id); });
            return fresh;
        };
        std::vector<const GroupLayout*> listed;
        for (const GroupLayout* item : missing)
            if (Holds(roles.visits.at(index), item->id)) listed.push_back(item);
        std::size_t fromStart = 0, freshChanged = 0, freshListed = 0, freshMissing = 0;

        // Changes first, those not yet asked before any again; then things missing from one half likewise.
        TakeInTurn(unshown(changed), freshChanged, length - length / 3, visit, roles, list);
        if (!changed.empty())
            TakeInTurn(changed, nextChanged, length - length / 3 - static_cast<int>(list.size()), visit, roles, list);
        TakeInTurn(unshown(listed), freshListed, wanted(), visit, roles, list);
        TakeInTurn(unshown(missing), freshMissing, wanted(), visit, roles, list);
        if (!listed.empty()) TakeInTurn(listed, fromStart, wanted(), visit, roles, list);
        if (!missing.empty()) TakeInTurn(missing, nextMissing, wanted(), visit, roles, list);
        if (!changed.empty()) TakeInTurn(changed, nextChanged, wanted(), visit, roles, list);

        // A returning player meets mostly new differences: where too few changes are new, new missing things take
        // the places of old ones, old missing things first.
        if (visit >= firstReturn) {
            const auto isNew = [&](const std::string& id) { return !Holds(shown, id); };
            const auto isChange = [&](const std::string& id) {
                return std::ranges::any_of(changed, [&](const GroupLayout* item) { return item->id == id; });
            };
            for (const bool changes : {false, true})
                for (auto old = list.rbegin(); old != list.rend(); ++old) {
                    if (2 * std::ranges::count_if(list, isNew) >= length) break;
                    if (isNew(*old) || isChange(*old) != changes) continue;
                    Ids replacement = list;
                    std::erase(replacement, *old);
                    const std::size_t before = replacement.size();
                    TakeInTurn(unshown(missing), freshMissing, 1, visit, roles, replacement);
                    if (replacement.size() > before) *old = replacement.back();
                }
        }
        shown.insert(shown.end(), list.begin(), list.end());
    }
    return lists;
}

std::array<Ids, 4> VisitLists(const LocationLayout& layout, const ItemRoles& roles, int firstLength,
                              const LookAlikes& lookAlikes) {
    std::array<Ids, 4> lists = roles.visits;
    if (lists.front().empty() || firstLength <= 0) return lists;

    std::vector<const GroupLayout*> pool;
    for (const GroupLayout& item : layout.groups)
        if (Holds(roles.pool, item.id)) pool.push_back(&item);
    const SeekModes modes{pool, lookAlikes};
    for (std::size_t index = 0; index < lists.size(); ++index)
        if (const auto pair = modes.LookAlikesIn(lists.at(index)))
            throw std::runtime_error(fmt::format("{}: {} and {} look alike as silhouettes, yet visit {} lists both",
                                                 layout.name, pair->first, pair->second, index + 1));
    // The order of the drawing would give all that lies at the back of the room first.
    const auto rank = [&lists](const GroupLayout* item) {
        const auto listings = std::ranges::count_if(lists, [item](const Ids& list) { return Holds(list, item->id); });
        return std::tuple(!item->Is("collectible"), listings, SeekModes::Unfit(*item), !item->Is("prime"), item->id);
    };

    // The plain search asks `firstLength` on the first visit. Each later visit asks one more than the one before in
    // every mode, so that the silhouettes and the night, which leave some items out, never ask fewer either.
    std::array<int, SeekModes::Count> asked{};
    int visit = 0;
    for (Ids& list : lists) {
        std::array<int, SeekModes::Count> wanted{};
        for (std::size_t mode = 0; mode < wanted.size(); ++mode)
            wanted.at(mode) = visit == 0 ? (mode == 0 ? firstLength : 0) : asked.at(mode) + 1;
        ++visit;
        std::ranges::sort(pool, {}, rank);
        const auto mayJoin = [&](const GroupLayout* item) {
            return IsDue(*item, visit) && !Holds(list, item->id) && !HasRivalIn(list, *item, roles) &&
                   !modes.HasLookAlikeIn(list, *item);
        };
        // The story's own items take the places at a list's end.
        for (const GroupLayout* item : pool)
            if (item->Is("collectible") && mayJoin(item)) list.insert(list.begin(), item->id);
        // Then, of what the modes still want, first what all of them want, so that no mode runs far ahead.
        for (;;) {
            const GroupLayout* best = nullptr;
            int bestMisses = 0;
            for (const GroupLayout* item : pool) {
                if (item->Is("collectible") || !mayJoin(item)) continue;
                const int misses = modes.Misses(list, *item, wanted);
                if (misses < static_cast<int>(SeekModes::Count) && (!best || misses < bestMisses)) {
                    best = item;
                    bestMisses = misses;
                }
            }
            if (!best) break;
            list.push_back(best->id);
        }
        for (std::size_t mode = 0; mode < asked.size(); ++mode) asked.at(mode) = modes.Asked(list, mode);
    }
    return lists;
}

} // namespace art
