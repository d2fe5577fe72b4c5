/*
 * Makes the moves of the seeking modes by tapping the first wanted item that can be reached; the
 * modes differ only in the list they offer.
 */
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "tools/driver/bot/Bot.h"

namespace fennow::bot {
namespace {

// The list is taken by value, because a drag or tap lets the game run and change its own list
// during the walk.
bool TapOneOf(Driver& driver, ItemList items) {
    return std::ranges::any_of(items, [&driver](const Ref<Object>& item) { return TapInPicture(driver, item); });
}

} // namespace

bool FindListedItem(Driver& driver) {
    return GameLogicFind::Instance && TapOneOf(driver, GameLogicFind::Instance->activeItems);
}

bool FindDifference(Driver& driver) {
    return GameLogicDifference::Instance && TapOneOf(driver, GameLogicDifference::Instance->selectedItemsRight);
}

bool FindPair(Driver& driver) {
    const Ref<GameLogicFindPair> mode = GameLogicFindPair::Instance;
    if (!mode) return false;
    ItemList wanted = mode->activeItems;
    if (const Ref<Object> first = mode->oldItem) {
        // With one half of a pair chosen, only others of its group remain; tapping the first again
        // would not complete the pair. Without one, any active item will do.
        std::erase_if(wanted, [&first](const Ref<Object>& item) {
            return item == first || item->Get<PickItem>()->group != first->Get<PickItem>()->group;
        });
    }
    return TapOneOf(driver, wanted);
}

} // namespace fennow::bot
