/*
 * Chooses what a hint points at in the find, pairs and difference modes. Each chooser tries its
 * sources in a fixed order and returns the first that yields something, except that the difference
 * mode adds its sources together. An empty optional passes the search on to the next source, while
 * an empty list of targets ends it as a hint given.
 */
#include "levelui/hint/HintChoice.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"

namespace fennow {
namespace {

using Targets = std::vector<HintTarget>;

/// The find modes mind only active slots and keys that are in the bar; the pairs mode minds all.
enum class Consider { Free, All };

// Works on a copy, so the mode's and the repository's own lists keep their empty references.
ItemList Existing(ItemList items) {
    std::erase_if(items, [](const Ref<Object>& item) { return !item; });
    return items;
}

Hint Circle(const Ref<Object>& object) {
    if (!object) return std::nullopt;
    return Targets{{object}};
}

Targets SlotWithItsKey(const PlaceKeysController& slot, Consider consider) {
    for (const Ref<Object>& object : Existing(RepositoryCatcher::Instance->repoItems)) {
        const Ref<TransformKeys> key = object->Get<TransformKeys>();
        // With Consider::Free a key that already lies in some slot is passed over, even if it fits
        // this one.
        if (slot.WaitsFor(key->repoID) && (consider == Consider::All || !key->myCurrentPlace))
            return {{slot.Owner()}, {.object = object, .scroll = false, .inInventoryBar = true}};
    }
    return {};
}

/// Shows an empty slot and the key for it or, when all slots are taken, sends a wrong key back.
Hint InventoryHint(Consider consider) {
    if (!RepositoryCatcher::Instance) return std::nullopt;
    std::vector<Ref<PlaceKeysController>> slots;
    for (const Ref<Object>& object : Existing(RepositoryCatcher::Instance->slots)) {
        const Ref<PlaceKeysController> slot = object->Get<PlaceKeysController>();
        if (consider == Consider::All || slot->IsActiveSlot()) slots.push_back(slot);
    }

    // The first empty slot settles the hint, whether or not a key for it is found. Past this loop
    // every considered slot holds a key, which the next loop relies on.
    for (const auto& slot : slots)
        if (!slot->keyAtThePlace) return SlotWithItsKey(*slot, consider);
    for (const auto& slot : slots) {
        const Ref<TransformKeys> key = slot->keyAtThePlace->Get<TransformKeys>();
        if (slot->WaitsFor(key->repoID)) continue;
        // One wrong key goes back per hint. The empty list tells the caller that the hint was
        // used.
        key->BackToStart();
        return Targets{};
    }
    return std::nullopt;
}

// With several others in the group the last one wins. With none the result is empty, and Circle
// turns that into no hint.
Ref<Object> PartnerOf(const Ref<Object>& tapped, const ItemList& items) {
    const int group = tapped->Get<PickItem>()->group;
    Ref<Object> partner;
    for (const Ref<Object>& item : items)
        if (item != tapped && item->Get<PickItem>()->group == group) partner = item;
    return partner;
}

Targets DifferenceInBothHalves(const GameLogicDifference& mode) {
    const ItemList left = Existing(mode.selectedItemsRight);
    if (left.empty()) {
        VraUtils::VraDebugError("difference index out of range");
        return {};
    }
    const Ref<Object>& difference = Dice().Pick(left);
    Targets targets{{difference}};
    // The twin is circled too, but does not scroll, so the view follows the picked difference
    // alone.
    if (const Ref<Object> twin = difference->Get<PickItem>()->diffPair)
        targets.push_back({.object = twin, .scroll = false});
    return targets;
}

} // namespace

Ref<Object> FirstSpecialItem(const GameLogicFind& mode) {
    for (const Ref<Object>& item : mode.activatedItems)
        if (item && !item->Get<PlaceKeysController>()) return item;
    return {};
}

// Listed items come first, picked at random; then special items, the inventory, and last the item
// the mode has set aside.
Hint ChooseFindHint(const GameLogicFind& mode) {
    if (const ItemList listed = Existing(mode.activeItems); !listed.empty()) return Circle(Dice().Pick(listed));
    if (Hint special = Circle(FirstSpecialItem(mode))) return special;
    if (Hint inventory = InventoryHint(Consider::Free)) return inventory;
    return Circle(mode.selectedItemToHint);
}

Hint ChoosePairHint(const GameLogicFindPair& mode) {
    if (const ItemList listed = Existing(mode.activeItems); !listed.empty())
        return Circle(mode.newItem ? PartnerOf(mode.newItem, listed) : listed.front());
    if (Hint special = Circle(FirstSpecialItem(mode))) return special;
    // Goes before the inventory here, the reverse of the find modes.
    if (Hint chosen = Circle(mode.selectedItemToHint)) return chosen;
    return InventoryHint(Consider::All);
}

Hint ChooseDifferenceHint(const GameLogicDifference& mode) {
    Targets targets = mode.selectedItemsCount != 0 ? DifferenceInBothHalves(mode) : Targets{};
    // Added to the difference rather than used in its place, so up to three objects can be
    // circled.
    if (mode.selectedItemToHint) targets.push_back({mode.selectedItemToHint});
    if (targets.empty()) return std::nullopt;
    return targets;
}

} // namespace fennow
