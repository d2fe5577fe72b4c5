/*
 * Keeps the list work on findable items in one place: searching, splitting by name, thinning by
 * chance, and hiding an item with the siblings that belong to its picture. The variants by object
 * name and by picture name share one implementation and differ just in the NameOf function handed
 * to it. An empty entry yields an empty name, so the name helpers pass over it instead of touching
 * a missing object. The split and add helpers append to the lists they are given and never clear
 * them.
 */
#include "gamelogic/items/ItemLists.h"

#include "core/GameSettings.h"
#include "core/helpers/Pictures.h"
#include "engine/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace fennow {
namespace {

using Names = std::vector<std::string>;
/// Gives the empty text for an item that has no such name.
using NameOf = std::string (*)(const Ref<Object>&);

std::string ObjectName(const Ref<Object>& item) {
    return item ? item->Name() : "";
}

std::string PictureName(const Ref<Object>& item) {
    return item ? HelpFunctions::GetSpriteName(item) : "";
}

Names NamesOf(const ItemList& items, NameOf nameOf) {
    Names names;
    for (const Ref<Object>& item : items)
        if (std::string name = nameOf(item); !name.empty()) names.push_back(std::move(name));
    return names;
}

// The test runs against the growing list, so a name that occurs twice in `more` is still added
// once.
void AddUnique(Names& names, const Names& more) {
    for (const std::string& name : more)
        if (std::ranges::count(names, name) == 0) names.push_back(name);
}

// Order is kept, and an item without a name lands in neither list. With names {"cup"} and items
// cup, hat and an empty entry, `named` gains cup and `other` gains hat.
void SplitBy(NameOf nameOf, const Names& names, const ItemList& items, ItemList& named, ItemList& other) {
    for (const Ref<Object>& item : items)
        if (const std::string name = nameOf(item); !name.empty())
            (std::ranges::count(names, name) > 0 ? named : other).push_back(item);
}

ItemList Named(NameOf nameOf, const ItemList& items, const std::string& name) {
    ItemList named;
    ItemList other;
    SplitBy(nameOf, {name}, items, named, other);
    return named;
}

} // namespace

bool Holds(const ItemList& list, const Ref<Object>& item) {
    return std::ranges::find(list, item) != list.end();
}

bool RemoveItem(ItemList& list, const Ref<Object>& item) {
    const auto found = std::ranges::find(list, item);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

// `more` must be a different list, since a vector may not insert a range of itself.
void Append(ItemList& list, const ItemList& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// The shuffle reorders the caller's pool. With a limit of 3 and five eligible items, `shown` reads
// 0 to 3 for the four that stay and 4 for the fifth, which is surplus.
ItemList DrawSurplus(ItemList& pool, int limit, int chosen, const std::function<bool(const Ref<Object>&)>& isNeeded) {
    if (limit <= 0 && GameSettings::maxActiveItemsToDraw < 1) return {};
    // More chosen items than the game's limit make this negative: 10 - 12 = -2, and then even the
    // first eligible item is surplus.
    if (limit == 0) limit = GameSettings::maxActiveItemsToDraw - chosen;
    HelpFunctions::RandomizeList(pool);
    ItemList surplus;
    int shown = 0;
    for (const Ref<Object>& item : pool)
        if (item && item->IsActive() && !isNeeded(item) && shown++ > limit) surplus.push_back(item);
    return surplus;
}

Ref<Object> ChangedLook(const Ref<Object>& item) {
    const std::string picture = PictureName(item);
    // An absent item has an empty picture name, so this test also keeps Parent() from being called
    // on nothing.
    if (picture.empty() || !item->Parent()) return {};
    return item->Parent()->FindChild(picture + "_changed");
}

void HideItem(const Ref<Object>& item) {
    if (!item) return;
    item->Hide();
    HelpFunctions::DeactivateShadows(item);
}

// The item must exist and carry both a button and an image; neither is checked.
void SetTappable(const Ref<Object>& item, bool tappable) {
    item->Get<Button>()->SetEnabled(tappable);
    item->Get<Image>()->takesHits = tappable;
}

namespace HelpFunctions {

// Shuffles from the back: a random entry among the first `left` goes to the last open place, which
// is then settled. Lists of none or one skip the loop.
void RandomizeList(ItemList& list) {
    for (std::size_t left = list.size(); left > 1; --left)
        std::swap(list[static_cast<std::size_t>(Dice().Int(0, static_cast<int>(left)))], list[left - 1]);
}

void DeactivateShadows(const Ref<Object>& item) {
    const std::string picture = PictureName(item);
    if (picture.empty() || !item->Parent()) return;
    for (const char* suffix : companionSuffixes)
        if (const Ref<Object> companion = item->Parent()->FindChild(picture + suffix)) companion->Hide();
}

void AddUniqueObjectNamesToList(Names& names, const ItemList& items) {
    AddUnique(names, GetElementsNames(items));
}

void AddUniqueObjectImageNamesToList(Names& names, const ItemList& items) {
    AddUnique(names, GetElementsImageNames(items));
}

void SplitItemsObjsByNames(const Names& names, const ItemList& items, ItemList& played, ItemList& other) {
    SplitBy(ObjectName, names, items, played, other);
}

void SplitItemsObjsByImageNames(const Names& names, const ItemList& items, ItemList& played, ItemList& other) {
    SplitBy(PictureName, names, items, played, other);
}

// Takes out every matching entry, where RemoveItem stops at the first.
void RemoveListFromList(ItemList& base, const ItemList& unwanted) {
    std::erase_if(base, [&unwanted](const Ref<Object>& item) { return Holds(unwanted, item); });
}

ItemList GetElementsWithName(const ItemList& items, const std::string& name) {
    return Named(ObjectName, items, name);
}

ItemList GetElementsWithImageName(const ItemList& items, const std::string& name) {
    return Named(PictureName, items, name);
}

Names GetElementsNames(const ItemList& items) {
    return NamesOf(items, ObjectName);
}

Names GetElementsImageNames(const ItemList& items) {
    return NamesOf(items, PictureName);
}

} // namespace HelpFunctions
} // namespace fennow
