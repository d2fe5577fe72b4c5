// Which items a pass asks for, and which others it leaves in the picture.
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using HelpFunctions::GetSceneName;
using VraUtils::VraDebugOut;

// Only the presence of the key counts, whatever value is stored under it.
bool WasEverCompleted() {
    return Prefs().HasKey("FindGame" + GetSceneName());
}

// Zero means no bound on that side, and both bounds are inclusive: with fromPass 2 and untilPass 3
// the item is in on visits 2 and 3, and out on 1 and 4.
bool IsOutOfItsPasses(const PickItem& item, int visit) {
    return (item.fromPass != 0 && visit < item.fromPass) || (item.untilPass != 0 && visit > item.untilPass);
}

} // namespace

void GameLogicFind::CreateSelectedItemsList() {
    // Must come first: the steps below use the result of Get<PickItem>() on these lists without a
    // null check.
    DropWhatIsNoItem();
    // Counted before ExcludeUnfitItems shortens the pool, so items kept for another visit are part
    // of the maximum.
    HelpFunctions::SetMaxPlayedItemsCountForLevel(GetSceneName(), CountOf(allActiveItems));
    try {
        AddItemsForRoute();
        // Needed and route items go in ahead of the choice, so they take up places in itemsToFind
        // and are exempt from the exclusion rules.
        Append(selectedItems, needItems);
        Append(selectedItems, currentRouteItems);
        if (scope) scope->Owner()->Parent()->Parent()->Hide();
        ExcludeUnfitItems();
        ChooseItems();
        VraDebugOut(fmt::format("GameLogicFind : selectedItems - {} elements", selectedItems.size()));
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
    }
    // The size is still that of the two lists put in beforehand, so the choice added nothing, be
    // it for an exception or for want of a list. With 2 needed items, 1 route item and 10 to find,
    // 7 more are then drawn at random.
    const bool nothingWasChosen = selectedItems.size() == needItems.size() + currentRouteItems.size();
    if (nothingWasChosen && itemsToFind > CountOf(selectedItems) && !allActiveItems.empty())
        AddRandomItemsToSelectedItems(itemsToFind - CountOf(selectedItems));

    // From here on itemsToFind is the number really chosen, not the number wished for. If 12 were
    // wanted and 9 came out, the counter starts at 0/9.
    itemsToFind = selectedItemsCount = CountOf(selectedItems);
    VraDebugOut(fmt::format("selectedItems.count = {}", selectedItemsCount));
    playedItemsNames = HelpFunctions::GetElementsImageNames(selectedItems);
    ShowItemCount();
    HelpFunctions::RandomizeList(selectedItems);
    // Must run before the panel is filled: that step moves items from selectedItems to
    // activeItems, where IsNeeded does not look, and they would be hidden as unneeded.
    RemoveInactiveItems();
    AddSelectedItemsToTextPanel();
}

void GameLogicFind::AddItemsForRoute() {
    if (!AppController::Instance->CheckOnRoute()) return;
    const std::string step = AppController::Instance->CurrentStep();
    for (const Ref<Object>& item : routeItems)
        if (item && item->Get<PickItem>()->routeStep == step) currentRouteItems.push_back(item);
}

// An object that took the name of an item, by mistake, is found in its place.
void GameLogicFind::DropWhatIsNoItem() {
    // What the hint may point at need not be an item.
    const std::pair<const char*, ItemList*> lists[] = {{"nonselectedItems", &nonselectedItems},
                                                       {"allActiveItems", &allActiveItems},
                                                       {"routeItems", &routeItems},
                                                       {"needItems", &needItems},
                                                       {"firstElements", &firstElements},
                                                       {"secondElements", &secondElements},
                                                       {"thirdElements", &thirdElements},
                                                       {"fourthElements", &fourthElements}};
    // Empty entries are left in the lists on purpose of the null test below, so later loops still
    // have to check for null.
    for (const auto& [field, list] : lists) {
        std::erase_if(*list, [field](const Ref<Object>& object) {
            if (!object || object->Get<PickItem>()) return false;
            VraUtils::VraDebugError(fmt::format("GameLogicFind: {} lists {}, which is no item", field, object->Path()));
            return true;
        });
    }
}

void GameLogicFind::ExcludeUnfitItems() {
    // The stored count is of passes done, so the current visit is one more: after 2 passes this is
    // visit 3.
    const int visit = HelpFunctions::GetPassCountForLevel(GetSceneName()) + 1;
    ItemList candidates = allActiveItems;
    Append(candidates, routeItems);
    ItemList unfit;
    for (const Ref<Object>& object : candidates) {
        // What is already selected, as needed or for the route, stays whatever its pass, contour
        // or night settings say.
        if (!object || Holds(selectedItems, object)) continue;
        const PickItem& item = *object->Get<PickItem>();
        // Show-all mode lifts the pass bounds alone; the contour and night rules still apply.
        const bool isDue = AppController::Instance->showAllItemsMode || !IsOutOfItsPasses(item, visit);
        if (!isDue || (isFindImage && item.noContour) || (isNightMode && item.noNight)) unfit.push_back(object);
    }
    // These are judged apart because they may lack a PickItem, and neither show-all mode nor the
    // contour rule has a say here.
    for (const Ref<Object>& object : nonselectedItems) {
        const Ref<PickItem> item = object ? object->Get<PickItem>() : nullptr;
        if (item && (IsOutOfItsPasses(*item, visit) || (isNightMode && item->noNight))) unfit.push_back(object);
    }
    std::ranges::for_each(unfit, HideItem);
    // Left on a hand-made list, an item would be chosen and shown again.
    for (ItemList* list : {&allActiveItems, &firstElements, &secondElements, &thirdElements, &fourthElements})
        HelpFunctions::RemoveListFromList(*list, unfit);
}

// Visits 1 to 4 map to the four lists; any other number, such as 0 or 5, gives null, which callers
// take as a sign that no list was made for it.
const ItemList* GameLogicFind::HandMadeList(int visit) const {
    const std::array lists{&firstElements, &secondElements, &thirdElements, &fourthElements};
    return visit >= 1 && visit <= std::ssize(lists) ? lists.at(static_cast<std::size_t>(visit) - 1) : nullptr;
}

void GameLogicFind::ChooseItems() {
    // This replaces the selection instead of adding to it, so the result is exactly the pool that
    // survived the exclusion.
    if (AppController::Instance->showAllItemsMode) {
        selectedItems = allActiveItems;
        return;
    }
    // A forced visit takes its list whole, without the group and look-alike checks of AddItems. A
    // number beyond 4 leaves the selection as it was, and CreateSelectedItemsList then fills the
    // gap at random.
    if (const int forcedVisit = AppController::Instance->GetPassForLevel(GetSceneName()); forcedVisit != 0) {
        if (const ItemList* list = HandMadeList(forcedVisit)) selectedItems = *list;
        return;
    }

    const bool isFirst = !WasEverCompleted();
    const int visit = isFirst ? 1 : HelpFunctions::GetPassCountForLevel(GetSceneName()) + 1;
    const std::string loaded = isFirst ? "first time" : fmt::format("{} times", visit);
    // The first list is reserved for a level never completed. A completed level whose pass count
    // still reads 0 comes out as visit 1 and goes to the random draw.
    if (const ItemList* list = isFirst || visit > 1 ? HandMadeList(visit) : nullptr) {
        VraDebugOut("Scene has been loaded " + loaded);
        // A list longer than itemsToFind raises the goal. With 10 to find and 3 chosen, a list of
        // 8 is asked for 7 more, and a list of 12 for 9.
        const int wanted = std::max(itemsToFind, CountOf(*list)) - CountOf(selectedItems);
        Append(selectedItems, AddItems(*list, &selectedItems, wanted));
    } else if (!allActiveItems.empty()) {
        // A returning player is never asked for fewer things than the last hand-made list asked in this mode.
        itemsToFind = std::max(itemsToFind, CountOf(fourthElements));
        VraDebugOut("Add random items to active list");
        VraDebugOut("Scene has been loaded " + loaded);
        AddRandomItemsToSelectedItems(itemsToFind - CountOf(selectedItems));
    }
}

// Counts by word, not by object or picture, so three chosen items with one itemName give 3.
int GameLogicFind::GetSelectedItemCount(const std::string& itemName) const {
    return static_cast<int>(std::ranges::count_if(selectedItems, [&itemName](const Ref<Object>& item) {
        return item && item->Get<PickItem>()->itemName == itemName;
    }));
}

// Until the level has been completed once, the first hand-made list stays in the picture even
// where an item of it was not chosen.
bool GameLogicFind::IsNeeded(const Ref<Object>& item) const {
    return item && (Holds(selectedItems, item) || Holds(currentRouteItems, item) ||
                    (Holds(firstElements, item) && !WasEverCompleted()));
}

void GameLogicFind::RemoveInactiveItems() {
    // With drawInactive on, an unneeded item may stay as decoration unless it shares its word with
    // a chosen one: of two items with the same itemName, one chosen, the other would look like a
    // right answer and not count.
    for (const Ref<Object>& item : allActiveItems)
        if (item && !IsNeeded(item) && (!drawInactive || GetSelectedItemCount(item->Get<PickItem>()->itemName) > 0))
            HideItem(item);

    const auto isNeeded = [this](const Ref<Object>& item) { return IsNeeded(item); };
    for (const ExclusiveGroup& group : exclusiveGroups)
        if (std::ranges::none_of(group.GroupItems, isNeeded)) std::ranges::for_each(group.DrawSpareMembers(), HideItem);
    // Without drawInactive the first loop has already hidden each unneeded item of the pool, so
    // there is no surplus to limit.
    if (!drawInactive) return;
    std::ranges::for_each(DrawSurplus(allActiveItems, drawInactiveLimit, CountOf(selectedItems), isNeeded), HideItem);
}

} // namespace fennow
