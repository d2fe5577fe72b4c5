/*
 * Makes the moves that follow the game's own state: dragging a key from the bar to the slot that
 * waits for it, and tapping the item chosen for the next hint.
 */
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "tools/driver/bot/Bot.h"

namespace fennow::bot {
namespace {

// Matches by the slot's own test on the key's ID, and passes over keys that are not in the bar at
// the moment. Null when none fits.
Ref<Object> KeyInBarFor(const PlaceKeysController& slot) {
    for (const Ref<Object>& object : RepositoryCatcher::Instance->repoItems) {
        const TransformKeys& key = *object->Get<TransformKeys>();
        if (key.currentState == TransformKeys::ItemState::inRepository && slot.WaitsFor(key.repoID)) return object;
    }
    return nullptr;
}

} // namespace

bool PlaceKey(Driver& driver) {
    if (!RepositoryCatcher::Instance) return false;
    // A copy, since the scene may change while the picture is dragged.
    const auto slots = RepositoryCatcher::Instance->slots;
    for (const Ref<Object>& object : slots) {
        // A puzzle removes the slots with the rest of the picture.
        if (!object) continue;
        const PlaceKeysController& slot = *object->Get<PlaceKeysController>();
        const Ref<Object> key = slot.IsActiveSlot() && !slot.keyAtThePlace ? KeyInBarFor(slot) : nullptr;
        // The slot comes first, since reaching it may drag the picture. The key's point is looked
        // up afterwards, when nothing moves any more, and the key is checked again in case it has
        // gone.
        const std::optional<Vec2> to = key ? Reach(driver, object) : std::nullopt;
        const std::optional<Vec2> from = to && key ? driver.PointOn(*key) : std::nullopt;
        if (!from) continue;
        driver.Drag(*from, *to);
        return true;
    }
    return false;
}

bool FollowRuleHint(Driver& driver) {
    const Ref<Object> hinted = GameLogicFind::Instance ? GameLogicFind::Instance->selectedItemToHint : nullptr;
    // An item without PickItem is left alone.
    return hinted && hinted->Get<PickItem>() && TapInPicture(driver, hinted);
}

} // namespace fennow::bot
