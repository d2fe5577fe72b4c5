#pragma once

#include "gamelogic/modes/GameLogicFind.h"

namespace fennow {

/// The search for pairs: two items of one group, tapped one after the other, are found together.
class GameLogicFindPair final : public GameLogicFind {
public:
    static inline Ref<GameLogicFindPair> Instance;

    static void Describe(Schema<GameLogicFindPair>& schema);

    void AddRandomItemsToSelectedItems(int maxItems) override;
    /// Takes the item's partner off with it, since neither can be found alone.
    void DeactivateItem(const Ref<Object>& item) override;
    /// Hides the unchosen items of the pool from that position on, and takes them out of it.
    void RemoveInactiveItems(int index);

    /// The first item of a pair, waiting for its partner, and the item just tapped.
    Ref<Object> oldItem;
    Ref<Object> newItem;

private:
    void OnCreate() override;
};

} // namespace fennow
