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

bool WasEverCompleted() {
    return Prefs().HasKey("FindGame" + GetSceneName());
}

bool IsOutOfItsPasses(const PickItem& item, int visit) {
    return (item.fromPass != 0 && visit < item.fromPass) || (item.untilPass != 0 && visit > item.untilPass);
}

} // namespace

void GameLogicFind::CreateSelectedItemsList() {
    HelpFunctions::SetMaxPlayedItemsCountForLevel(GetSceneName(), CountOf(allActiveItems));
    try {
        AddItemsForRoute();
        Append(selectedItems, needItems);
        Append(selectedItems, currentRouteItems);
        if (scope) scope->Owner()->Parent()->Parent()->Hide();
        ExcludeUnfitItems();
        ChooseItems();
        VraDebugOut(fmt::format("GameLogicFind : selectedItems - {} elements", selectedItems.size()));
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
    }
    const bool nothingWasChosen = selectedItems.size() == needItems.size() + currentRouteItems.size();
    if (nothingWasChosen && itemsToFind > CountOf(selectedItems) && !allActiveItems.empty())
        AddRandomItemsToSelectedItems(itemsToFind - CountOf(selectedItems));

    itemsToFind = selectedItemsCount = CountOf(selectedItems);
    VraDebugOut(fmt::format("selectedItems.count = {}", selectedItemsCount));
    playedItemsNames = HelpFunctions::GetElementsImageNames(selectedItems);
    ShowItemCount();
    HelpFunctions::RandomizeList(selectedItems);
    RemoveInactiveItems();
    AddSelectedItemsToTextPanel();
}

void GameLogicFind::AddItemsForRoute() {
    if (!AppController::Instance->CheckOnRoute()) return;
    const std::string step = AppController::Instance->CurrentStep();
    for (const Ref<Object>& item : routeItems)
        if (item && item->Get<PickItem>()->routeStep == step) currentRouteItems.push_back(item);
}

void GameLogicFind::ExcludeUnfitItems() {
    const int visit = HelpFunctions::GetPassCountForLevel(GetSceneName()) + 1;
    ItemList candidates = allActiveItems;
    Append(candidates, routeItems);
    ItemList unfit;
    for (const Ref<Object>& object : candidates) {
        if (!object || Holds(selectedItems, object)) continue;
        const PickItem& item = *object->Get<PickItem>();
        const bool isDue = AppController::Instance->showAllItemsMode || !IsOutOfItsPasses(item, visit);
        if (!isDue || (isFindImage && item.noContour) || (isNightMode && item.noNight)) unfit.push_back(object);
    }
    for (const Ref<Object>& object : nonselectedItems) {
        const Ref<PickItem> item = object ? object->Get<PickItem>() : nullptr;
        if (item && (IsOutOfItsPasses(*item, visit) || (isNightMode && item->noNight))) unfit.push_back(object);
    }
    std::ranges::for_each(unfit, HideItem);
    // Left on a hand-made list, an item would be chosen and shown again.
    for (ItemList* list : {&allActiveItems, &firstElements, &secondElements, &thirdElements, &fourthElements})
        HelpFunctions::RemoveListFromList(*list, unfit);
}

void GameLogicFind::ChooseItems() {
    if (AppController::Instance->showAllItemsMode) {
        selectedItems = allActiveItems;
        return;
    }
    const std::map<int, const ItemList*> handMade{
        {1, &firstElements}, {2, &secondElements}, {3, &thirdElements}, {4, &fourthElements}};
    if (const int forcedVisit = AppController::Instance->GetPassForLevel(GetSceneName()); forcedVisit != 0) {
        if (handMade.contains(forcedVisit)) selectedItems = *handMade.at(forcedVisit);
        return;
    }

    const bool isFirst = !WasEverCompleted();
    const int visit = isFirst ? 1 : HelpFunctions::GetPassCountForLevel(GetSceneName()) + 1;
    VraDebugOut(isFirst ? "Scene has been loaded first time" : fmt::format("Scene has been loaded {} times", visit));
    if (isFirst || (visit > 1 && handMade.contains(visit))) {
        const ItemList& list = *handMade.at(visit);
        const int wanted = std::max(itemsToFind, CountOf(list)) - CountOf(selectedItems);
        Append(selectedItems, AddItems(list, &selectedItems, wanted));
    } else if (!allActiveItems.empty()) {
        VraDebugOut("Add random items to active list");
        AddRandomItemsToSelectedItems(itemsToFind - CountOf(selectedItems));
    }
}

int GameLogicFind::GetSelectedItemCount(const std::string& itemName) const {
    return static_cast<int>(std::ranges::count_if(selectedItems, [&itemName](const Ref<Object>& item) {
        return item && item->Get<PickItem>()->itemName == itemName;
    }));
}

bool GameLogicFind::IsNeeded(const Ref<Object>& item) const {
    return item && (Holds(selectedItems, item) || Holds(currentRouteItems, item) ||
                    (Holds(firstElements, item) && !WasEverCompleted()));
}

void GameLogicFind::RemoveInactiveItems() {
    for (const Ref<Object>& item : allActiveItems)
        if (item && !IsNeeded(item) && (!drawInactive || GetSelectedItemCount(item->Get<PickItem>()->itemName) > 0))
            HideItem(item);

    for (const ExclusiveGroup& group : exclusiveGroups) {
        const auto isNeeded = [this](const Ref<Object>& member) { return IsNeeded(member); };
        if (group.SaveInactive || group.GroupItems.empty() || std::ranges::any_of(group.GroupItems, isNeeded)) continue;
        const Ref<Object> kept = Dice().Pick(group.GroupItems);
        for (const Ref<Object>& member : group.GroupItems)
            if (member != kept) HideItem(member);
    }
    if (drawInactive) HideSurplusItems();
}

void GameLogicFind::HideSurplusItems() {
    if (drawInactiveLimit <= 0 && GameSettings::maxActiveItemsToDraw < 1) return;
    HelpFunctions::RandomizeList(allActiveItems);
    const int limit =
        drawInactiveLimit != 0 ? drawInactiveLimit : GameSettings::maxActiveItemsToDraw - CountOf(selectedItems);
    int shown = 0;
    for (const Ref<Object>& item : allActiveItems)
        if (item && item->IsActive() && !IsNeeded(item) && shown++ > limit) HideItem(item);
}

} // namespace fennow
