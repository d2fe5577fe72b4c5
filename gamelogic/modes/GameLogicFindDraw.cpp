// The random choice, which prefers what the player has not seen yet.
#include "core/helpers/Pictures.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/assets/Numbers.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"

#include <set>

namespace fennow {
namespace {

bool IsPrime(const Ref<Object>& item) {
    return item && item->Get<PickItem>()->isPrime;
}

int CountPrimes(const ItemList& items) {
    return static_cast<int>(std::ranges::count_if(items, IsPrime));
}

// Played items are remembered by sprite name, so one without a sprite cannot be judged as seen or
// new and counts as out of view.
bool IsInView(const Ref<Object>& item) {
    return item && item->IsActive() && !HelpFunctions::GetSpriteName(item).empty();
}

/// Sorts a pool by what the player has seen of it.
struct PoolSorter {
    // The sorter owns none of these lists: it writes straight into those of the caller and must
    // not outlive them.
    const ItemList& pool;
    const std::vector<std::string>& played;
    ItemList& used;
    ItemList& unused;
    ItemList& unusedInGroups;

    // Matches by picture, so an item never chosen itself counts as played if another with the same
    // sprite was.
    bool WasPlayed(const Ref<Object>& item) const {
        return std::ranges::count(played, HelpFunctions::GetSpriteName(item)) > 0;
    }

    void SortSingle(const Ref<Object>& item) const {
        // An item out of view lands in no list here. The draw can still reach it through the whole
        // pool, its last source.
        if (IsInView(item)) (WasPlayed(item) ? used : unused).push_back(item);
    }

    /// The members of a group that is whole and new count as ordinary new items.
    void SortGroup(const ItemList& members) const {
        std::size_t fresh = 0;
        ItemList offered;
        for (const Ref<Object>& member : members) {
            if (!IsInView(member) || !Holds(pool, member)) continue;
            // A played member is set aside as used and not counted as fresh, which keeps its group
            // from passing as whole and new.
            if (WasPlayed(member) && !Holds(used, member)) {
                used.push_back(member);
                continue;
            }
            ++fresh;
            // Members of another type still count as fresh above, but are not offered for the
            // choice.
            if (member->Get<PickItem>()->type == GameSettings::ItemType::active) offered.push_back(member);
        }
        // In a group of 3, three fresh members make its active ones ordinary new items; with one
        // played, fresh is 2 and the rest go to unusedInGroups.
        if (fresh == members.size()) return Append(unused, offered);
        // An item may belong to several groups; what an earlier group already offered is not
        // listed twice.
        HelpFunctions::RemoveListFromList(offered, unusedInGroups);
        Append(unusedInGroups, offered);
    }
};

// A group with SaveInactive set keeps its members on show, whichever of them is chosen.
void HideAllBut(const ItemList& kept, const ExclusiveGroup& group) {
    if (group.SaveInactive) return;
    for (const Ref<Object>& member : group.GroupItems)
        if (!Holds(kept, member)) HideItem(member);
}

/// Keeps the first member that is the candidate or is chosen already, hides the others, and gives the one kept.
Ref<Object> NarrowDown(const ExclusiveGroup& group, const Ref<Object>& candidate, const ItemList& chosen) {
    const auto isShown = [](const Ref<Object>& member) { return member && member->IsActive(); };
    const auto earlier = std::ranges::find_if(
        group.GroupItems, [&](const Ref<Object>& member) { return isShown(member) && Holds(chosen, member); });
    // An earlier choice beats the candidate: with B chosen and A offered, B is returned and A
    // hidden. If neither is shown, the result is null.
    const Ref<Object> kept = earlier != group.GroupItems.end() ? *earlier : isShown(candidate) ? candidate : nullptr;
    HideAllBut({kept}, group);
    return kept;
}

} // namespace

void GameLogicFind::AddRandomItemsToSelectedItems(int maxItems) {
    const std::string level = HelpFunctions::GetSceneName();
    const bool isWellKnown = HelpFunctions::GetPassCountForLevel(level) >= 2;
    // maxItems is how many to add, while target is the resulting total: 7 more on top of 3 chosen
    // makes 10.
    const int target = maxItems + CountOf(selectedItems);
    playedItemsNames = HelpFunctions::GetPlayedItemsForLevel(level);
    ItemList used;
    ItemList unused;
    ItemList unusedInGroups;
    FillItemsLists(allActiveItems, used, unused, unusedInGroups);

    const auto shareOfMax = [maxItems](float share) { return FloorToInt(share * static_cast<float>(maxItems)); };
    const int alternatives = std::max(shareOfMax(isWellKnown ? 0.5f : 0.3f), 1);
    // Both shares are at least 1. For 10 items with 10 in unused, the first passes ask for 3 from
    // groups and min(8, 5) = 5 new ones; after two passes it is 5 and 4. Halving unused holds back
    // some new items for later visits.
    const int novelties = std::max(std::min(shareOfMax(isWellKnown ? 0.4f : 0.8f), CountOf(unused) / 2), 1);
    // Passing the selection as start items first hides the rivals of what is already chosen,
    // before other group members are considered.
    Append(selectedItems, AddItems(unusedInGroups, &selectedItems, alternatives));
    if (CountOf(selectedItems) < target) Append(selectedItems, AddItems(unused, nullptr, novelties));
    // Seen items fill the gap first, then the remaining new ones, then the whole pool. The lists
    // overlap with what is chosen, which is harmless as AddItems skips items already held.
    for (const ItemList* rest : {&used, &unused, &allActiveItems})
        if (CountOf(selectedItems) < target)
            Append(selectedItems, AddItems(*rest, nullptr, target - CountOf(selectedItems)));
    HelpFunctions::AddUniqueObjectImageNamesToList(playedItemsNames, selectedItems);
}

void GameLogicFind::FillItemsLists(ItemList& items, ItemList& used, ItemList& unused, ItemList& unusedInGroups) {
    // This reorders the caller's own list, so allActiveItems stays shuffled after the draw.
    HelpFunctions::RandomizeList(items);
    // The lists may arrive with content, so the counters grow by the difference and not by the
    // full count.
    const int primesBefore = CountPrimes(unused);
    const int groupPrimesBefore = CountPrimes(unusedInGroups);
    const PoolSorter sorter{items, playedItemsNames, used, unused, unusedInGroups};
    std::set<const ExclusiveGroup*> visited;
    for (const Ref<Object>& item : items) {
        if (!IsInGroup(item)) sorter.SortSingle(item);
        // A group is met once for each of its members in the pool; the visited set lets it be
        // sorted a single time.
        for (const ExclusiveGroup* group : GetGroup(item))
            if (visited.insert(group).second) sorter.SortGroup(group->GroupItems);
    }
    unusedPrimeItemsCount += CountPrimes(unused) - primesBefore;
    unusedPrimeGroupItemsCount += CountPrimes(unusedInGroups) - groupPrimesBefore;
    // Group members were appended in runs, so the lists are shuffled again to break these up.
    for (ItemList* list : {&used, &unused, &unusedInGroups}) HelpFunctions::RandomizeList(*list);
}

ItemList GameLogicFind::PrimeItemsFirst(const ItemList& items) {
    // A reference, so the loop below spends the chosen counter itself. Group primes are used up
    // before the single ones get their turn.
    int& primesDue = unusedPrimeGroupItemsCount > 0 ? unusedPrimeGroupItemsCount : unusedPrimeItemsCount;
    if (primesDue <= 0) return items;
    ItemList ordered;
    for (const Ref<Object>& item : items) {
        if (primesDue == 0 || !IsPrime(item)) continue;
        ordered.push_back(item);
        --primesDue;
    }
    // Just the non-prime items follow. With 2 due and 3 primes in the list, two lead the result
    // and the third is not in it.
    std::ranges::remove_copy_if(items, std::back_inserter(ordered), IsPrime);
    return ordered;
}

// Gives back the additions alone and leaves selectedItems untouched; the caller has to append
// them.
ItemList GameLogicFind::AddItems(const ItemList& items, const ItemList* startItems, int maxItems) {
    for (const Ref<Object>& start : startItems ? *startItems : ItemList{})
        for (const ExclusiveGroup* group : GetGroup(start)) HideAllBut(*startItems, *group);

    const ItemList candidates = PrimeItemsFirst(items);
    if (CountOf(selectedItems) >= itemsToFind) return {};
    // Starting from a copy of the selection lets the duplicate, look-alike and group checks see
    // earlier choices and new ones alike.
    ItemList chosen = selectedItems;
    std::set<const ExclusiveGroup*> visited;
    for (const Ref<Object>& candidate : candidates) {
        if (CountOf(chosen) - CountOf(selectedItems) >= maxItems) break;
        if (!candidate || Holds(chosen, candidate) || HasLookAlikeIn(chosen, candidate)) continue;
        bool isTaken = !IsInGroup(candidate);
        // A grouped candidate needs at least one group, not yet visited in this call, that keeps
        // it. NarrowDown also hides the rivals, so the order of candidates decides which member
        // remains.
        for (const ExclusiveGroup* group : GetGroup(candidate))
            if (visited.insert(group).second && NarrowDown(*group, candidate, chosen) == candidate) isTaken = true;
        if (isTaken) chosen.push_back(candidate);
    }
    // The selection did not change during the loop, so its size marks where the additions begin.
    return {chosen.begin() + CountOf(selectedItems), chosen.end()};
}

// Two look-alikes with the same itemName do not clash, since either one answers the same word.
bool GameLogicFind::HasLookAlikeIn(const ItemList& chosen, const Ref<Object>& item) const {
    if (!isFindImage) return false;
    const std::string& name = item->Get<PickItem>()->itemName;
    const auto isOther = [&name](const Ref<Object>& other) {
        return other && other->Get<PickItem>()->itemName != name;
    };
    return std::ranges::any_of(lookAlikes, [&](const LookAlikes& set) {
        return Holds(set.Items, item) && std::ranges::any_of(chosen, [&](const Ref<Object>& other) {
                   return isOther(other) && Holds(set.Items, other);
               });
    });
}

} // namespace fennow
