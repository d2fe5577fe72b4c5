/*
 * Adapts the general search so that items with the same group number are drawn and withdrawn
 * together. A draw fills selectedItems with whole groups and then cuts allActiveItems down to
 * them. Withdrawal goes through the base class for each item, which keeps lists, count and panel
 * in step.
 */
#include "gamelogic/modes/GameLogicFindPair.h"

#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/scene/Schema.h"
#include "gamelogic/items/PickItem.h"

namespace fennow {

void GameLogicFindPair::Describe(Schema<GameLogicFindPair>& schema) {
    schema.Inherit<GameLogicFind>();
}

void GameLogicFindPair::OnCreate() {
    // A disabled component must not claim Instance, since the base class takes a set Instance as
    // the sign of a pair level.
    if (!IsEnabled()) return;
    Instance = this;
    PrepareVisit();
}

void GameLogicFindPair::AddRandomItemsToSelectedItems(int maxItems) {
    selectedItems.clear();
    playedItemsNames = HelpFunctions::GetPlayedItemsForLevel(HelpFunctions::GetSceneName());
    VraUtils::VraDebugOut("playedItemsNames.count = " + std::to_string(playedItemsNames.size()));
    HelpFunctions::RandomizeList(allActiveItems);
    for (const Ref<Object>& drawn : allActiveItems) {
        // The limit is tested between groups, never inside one: asked for 5 with groups of two,
        // the draw ends with 6.
        if (CountOf(selectedItems) >= maxItems || Holds(selectedItems, drawn)) continue;
        for (const Ref<Object>& item : allActiveItems)
            if (item->Get<PickItem>()->group == drawn->Get<PickItem>()->group) selectedItems.push_back(item);
    }
    RemoveInactiveItems(0);
}

void GameLogicFindPair::DeactivateItem(const Ref<Object>& item) {
    const auto isWanted = [this](const Ref<Object>& each) {
        const Ref<PickItem> pick = each ? each->Get<PickItem>() : nullptr;
        return pick && !pick->isPick && (Holds(activeItems, each) || Holds(selectedItems, each));
    };
    const auto withdraw = [this](const Ref<Object>& each) {
        if (oldItem == each) {
            each->Get<PickItem>()->ActivateItemHighlight(false);
            oldItem = nullptr;
        }
        GameLogicFind::DeactivateItem(each);
    };
    // Asked beforehand, because withdrawing takes the item out of the lists this test reads.
    const bool wasWanted = isWanted(item);
    withdraw(item);
    if (!wasWanted) return;
    const int group = item->Get<PickItem>()->group;
    const auto isPartner = [&](const Ref<Object>& each) {
        return isWanted(each) && each->Get<PickItem>()->group == group;
    };
    for (const ItemList* list : {&activeItems, &selectedItems})
        if (const auto partner = std::ranges::find_if(*list, isPartner); partner != list->end())
            return withdraw(Ref<Object>(*partner));
}

void GameLogicFindPair::RemoveInactiveItems(int index) {
    // A position outside the pool is clamped: 10 in a pool of 8 leaves nothing to hide.
    ItemList unchosen(allActiveItems.begin() + std::clamp(index, 0, CountOf(allActiveItems)), allActiveItems.end());
    HelpFunctions::RemoveListFromList(unchosen, selectedItems);
    std::ranges::for_each(unchosen, HideItem);
    HelpFunctions::RemoveListFromList(allActiveItems, unchosen);
}

} // namespace fennow
