#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Findable items. An entry whose object is gone stays in the list as an empty one.
using ItemList = std::vector<Ref<Object>>;

inline int CountOf(const ItemList& list) {
    return static_cast<int>(list.size());
}
bool Holds(const ItemList& list, const Ref<Object>& item);
/// Takes out the first entry that is the item; false when there is none.
bool RemoveItem(ItemList& list, const Ref<Object>& item);
void Append(ItemList& list, const ItemList& more);

/// What the names of an item's covers and of its shadow end in.
inline constexpr std::array companionSuffixes{"_screen", "_screening", "_shading"};

/// Draws by chance the items of the pool that would crowd the picture: of those in view and not needed, all but
/// `limit` + 1. A limit of 0 stands for the room that the `chosen` items leave of the game's own limit.
ItemList DrawSurplus(ItemList& pool, int limit, int chosen, const std::function<bool(const Ref<Object>&)>& isNeeded);

/// The picture that the differences mode shows in one half in place of the item, with its own shadow and cover: a
/// hidden sibling named after the item's picture and "_changed". Empty when the item has none, and is then missing
/// from that half instead.
Ref<Object> ChangedLook(const Ref<Object>& item);

/// Hides the item together with its shadow and cover. An absent item is left alone.
void HideItem(const Ref<Object>& item);
/// Switches the item's button, and whether its picture takes taps.
void SetTappable(const Ref<Object>& item, bool tappable);

namespace HelpFunctions {

void RandomizeList(ItemList& list);
/// Hides the siblings that are named after the item's picture with one of the companion suffixes.
void DeactivateShadows(const Ref<Object>& item);

void AddUniqueObjectNamesToList(std::vector<std::string>& names, const ItemList& items);
void AddUniqueObjectImageNamesToList(std::vector<std::string>& names, const ItemList& items);
void SplitItemsObjsByNames(const std::vector<std::string>& names, const ItemList& items, ItemList& played,
                           ItemList& other);
void SplitItemsObjsByImageNames(const std::vector<std::string>& names, const ItemList& items, ItemList& played,
                                ItemList& other);
void RemoveListFromList(ItemList& base, const ItemList& unwanted);
ItemList GetElementsWithName(const ItemList& items, const std::string& name);
ItemList GetElementsWithImageName(const ItemList& items, const std::string& name);
std::vector<std::string> GetElementsNames(const ItemList& items);
std::vector<std::string> GetElementsImageNames(const ItemList& items);

} // namespace HelpFunctions
} // namespace fennow
