#pragma once

#include "gamelogic/modes/GameLogicFind.h"

namespace fennow {

/// The differences mode. The picture is shown twice and every item has a twin in the other half; a difference is a
/// pair of which one twin is invisible, and a tap on either twin finds it.
class GameLogicDifference final : public GameLogicFind {
public:
    static inline Ref<GameLogicDifference> Instance;

    static void Describe(Schema<GameLogicDifference>& schema);

    void CreateSelectedItemsList() override;
    void DeactivateItem(const Ref<Object>& item) override;
    /// One difference is found; its twins have already left the chosen lists.
    void CheckCountDifference();
    /// Shows how many are left.
    void ChangeText();

    /// The pool: the items of the right half, and their twins in the same order.
    ItemList levelRight;
    ItemList levelLeft;
    /// The differences still to find.
    ItemList selectedItemsRight;
    ItemList selectedItemsLeft;
    /// The marker around a found difference.
    Template circle;
    /// The game, not the player, is scrolling the halves.
    bool levelPanelIsMoving = false;

private:
    void OnCreate() override;

    void AddItems(const ItemList& rightItems);
    void AddRandomItemsToSelectedItems(ItemList& pool);
    using GameLogicFind::AddRandomItemsToSelectedItems;
    void Choose(const Ref<Object>& left, const Ref<Object>& right);
    ItemList GetItemsInRect(float levelWidth, const Bounds& rect, const ItemList& items);
    void RemoveInactive();
};

} // namespace fennow
