/*
 * Chooses the pairs that differ in this pass, makes one twin of each invisible and counts the
 * differences down as they go. The pairs come from the full pool, a hand-made list or a random
 * draw, and Choose enters both twins in the left and right lists in step. RemoveInactive then
 * thins out the rest of the picture, and the count goes to the task panel. Later a find arrives
 * through CheckCountDifference and a withdrawn pair through DeactivateItem; both lower the same
 * counter and refresh the text through ChangeText.
 */
#include "gamelogic/modes/GameLogicDifference.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"

namespace fennow {

namespace {

/// Up to this count, each has a text of its own, for the languages in which the noun changes with it.
constexpr int countsWithOwnText = 5;

// It is called with items of either half, so the link must be set on both twins.
Ref<Object> Twin(const Ref<Object>& item) {
    return item->Get<PickItem>()->diffPair;
}

// Twins are hidden together, since one hidden alone would look like a difference that nobody
// counts. Empty entries are skipped.
void HidePair(const Ref<Object>& item) {
    if (!item) return;
    HideItem(item);
    HideItem(Twin(item));
}

/// Makes one of the twins invisible, unless the scene has done so. Where the item has a changed look, that half shows
/// it instead; the invisible twin still takes the taps on the thing as it was.
void SetTransparency(const Ref<Object>& leftItem, const Ref<Object>& rightItem) {
    // A twin that the scene already made transparent settles the matter, and no changed look is
    // shown from here.
    if (leftItem->Get<Image>()->color.a == 0 || rightItem->Get<Image>()->color.a == 0) return;
    const Ref<Object>& missing = Dice().Int(0, 2) == 1 ? leftItem : rightItem;
    missing->Get<Image>()->color = {1, 1, 1, 0};
    // A shadow left behind would give away the place of the missing thing.
    HelpFunctions::DeactivateShadows(missing);
    if (const Ref<Object> look = ChangedLook(missing)) look->Show();
}

/// Takes the first item of that name out of the list and out of play.
bool Withdraw(ItemList& list, const std::string& name) {
    // The search goes by name and not by identity, so the name of an item from one half also finds
    // its twin in the other half's list. Of several items with that name, just the first goes.
    const auto found =
        std::ranges::find_if(list, [&](const Ref<Object>& item) { return item && item->Name() == name; });
    if (found == list.end()) return false;
    SetTappable(*found, false);
    list.erase(found);
    return true;
}

// A count of 3 gives "3 differences" as one fixed string, while 7 gives the number followed by the
// current language's word. Zero also takes the second way.
std::string CountText(int count) {
    const bool hasOwnText = count >= 1 && count <= countsWithOwnText;
    return std::to_string(count) + " " + (hasOwnText ? "differences" : LanguageController::GetString("differences"));
}

} // namespace

void GameLogicDifference::Describe(Schema<GameLogicDifference>& schema) {
    schema.Inherit<GameLogicFind>();
    schema.Field("levelRight", &GameLogicDifference::levelRight);
    schema.Field("levelLeft", &GameLogicDifference::levelLeft);
    schema.Field("circle", &GameLogicDifference::circle);
}

void GameLogicDifference::OnCreate() {
    // The base class's OnCreate is not called, so GameLogicFind::Instance is not set from here and
    // Running() can reach this mode.
    if (!IsEnabled()) return;
    Instance = this;
    PrepareVisit();
    // Until a focus rectangle is drawn, the differences may lie anywhere.
    currentRect = Bounds::Between({}, levelSize);
    // The later key wins, so a list meant for the differences replaces the general one. Either
    // also replaces a list set in the scene, which the plain search would keep. The key is
    // remembered so that ItemsForPass can fall back to the matching built-in list.
    for (const char* key : {"adjustMaxItemsToFind", "adjustMaxItemsToFind_Differences"}) {
        if (const std::string list = RemoteThresholds(key); !list.empty()) {
            adjustMaxItemsToFind = list;
            itemCountKey = key;
        }
    }
}

void GameLogicDifference::CreateSelectedItemsList() {
    const std::string level = HelpFunctions::GetSceneName();
    HelpFunctions::SetMaxPlayedItemsCountForLevel(level, CountOf(levelRight));
    // A negative number stands for as many as the first hand-made list holds or, without one, the
    // whole right half.
    if (itemsToFind < 0) itemsToFind = CountOf(firstElements.empty() ? levelRight : firstElements);

    // Hand-made lists go by visit: after two passes the third list is looked up.
    if (AppController::Instance->showAllItemsMode)
        AddItems(levelRight);
    else if (const ItemList* list = HandMadeList(HelpFunctions::GetPassCountForLevel(level) + 1))
        AddItems(*list);
    // This also catches a hand-made list that holds nothing but empty entries.
    if (selectedItemsRight.empty()) AddRandomItemsToSelectedItems(levelRight);

    playedItemsNames = HelpFunctions::GetElementsImageNames(selectedItemsRight);
    // The count must be set before RemoveInactive, which hands it on when it draws the surplus.
    selectedItemsCount = CountOf(selectedItemsRight);
    RemoveInactive();
    TaskPanel()->DisplayText(true, CountText(selectedItemsCount));
}

// Unlike the random draw, this leaves the chosen pairs in the pools, so RemoveInactive has to test
// for them.
void GameLogicDifference::AddItems(const ItemList& rightItems) {
    for (const Ref<Object>& right : rightItems)
        if (right) Choose(Twin(right), right);
}

void GameLogicDifference::AddRandomItemsToSelectedItems(ItemList& pool) {
    ItemList itemsInFocus;
    if (!rects.empty()) itemsInFocus = GetItemsInRect(levelSize.x, Dice().Pick(rects), pool);
    // A focus area without items gives way to the whole picture, and currentRect, which
    // GetItemsInRect has just set, must follow.
    if (itemsInFocus.empty()) {
        itemsInFocus = pool;
        currentRect = Bounds::Between({}, levelSize);
    }
    for (int drawn = 0; drawn < itemsToFind; ++drawn) {
        // The filter runs before every draw because each choice can rule out others: the item
        // itself, which is still in this copy of the pool, and its rivals in exclusive groups.
        std::erase_if(itemsInFocus, [this](const Ref<Object>& item) {
            return !item || Holds(selectedItemsRight, item) || ListContainsAnotherGroupItem(selectedItemsRight, item);
        });
        // The pass may end up with fewer differences than asked for; the counter is later taken
        // from the list, not from itemsToFind.
        if (itemsInFocus.empty()) break;
        // Every other draw takes a changed pair while the focus holds one, so that most differences are subtle.
        ItemList changed;
        std::ranges::copy_if(itemsInFocus, std::back_inserter(changed),
                             [](const Ref<Object>& item) { return static_cast<bool>(ChangedLook(item)); });
        // Counting from 0, five draws prefer a changed pair at 0, 2 and 4, and the other two pick
        // from everything left in focus.
        const Ref<Object> right = Dice().Pick(drawn % 2 == 0 && !changed.empty() ? changed : itemsInFocus);
        const Ref<Object> left = Twin(right);
        Choose(left, right);
        RemoveItem(pool, right);
        RemoveItem(levelLeft, left);
    }
}

// Both twins become tappable, including the one that then turns invisible. The two lists grow
// together, so equal positions hold a pair.
void GameLogicDifference::Choose(const Ref<Object>& left, const Ref<Object>& right) {
    right->Show();
    SetTappable(left, true);
    SetTappable(right, true);
    selectedItemsLeft.push_back(left);
    selectedItemsRight.push_back(right);
    SetTransparency(left, right);
}

// Only the horizontal extent counts. Anchors are fractions of the picture, so the rectangle is
// divided by the width: at a width of 2000, a rectangle from 500 to 1000 becomes 0.25 to 0.5. An
// item from 0.3 to 0.4 is inside, one from 0.45 to 0.55 is not. As a side effect the rectangle
// becomes currentRect.
ItemList GameLogicDifference::GetItemsInRect(float levelWidth, const Bounds& rect, const ItemList& items) {
    currentRect = rect;
    ItemList inside;
    for (const Ref<Object>& item : items)
        if (item && item->Rect().AnchorMin().x > rect.x / levelWidth &&
            item->Rect().AnchorMax().x < rect.Max().x / levelWidth)
            inside.push_back(item);
    return inside;
}

void GameLogicDifference::RemoveInactive() {
    const auto isChosen = [this](const Ref<Object>& item) { return item && Holds(selectedItemsRight, item); };
    // A group with a chosen member is passed over, since the random draw of spare members could
    // hide the very item to be found.
    for (const ExclusiveGroup& group : exclusiveGroups)
        if (std::ranges::none_of(group.GroupItems, isChosen)) std::ranges::for_each(group.DrawSpareMembers(), HidePair);
    // With drawInactive set, unchosen pairs may stay as decoration and just the surplus over the
    // limit goes; without it, every unchosen pair in the pool is hidden.
    if (drawInactive) {
        std::ranges::for_each(DrawSurplus(levelRight, drawInactiveLimit, selectedItemsCount, isChosen), HidePair);
        return;
    }
    for (const Ref<Object>& item : levelLeft)
        if (!Holds(selectedItemsLeft, item)) HidePair(item);
}

void GameLogicDifference::ChangeText() {
    if (selectedItemsCount != 0) return TaskPanel()->DisplayText(true, CountText(selectedItemsCount));
    isNullItems = true;
    TaskPanel()->SayWellDone();
}

void GameLogicDifference::CheckCountDifference() {
    --selectedItemsCount;
    ChangeText();
    // ChangeText has just set this flag if the counter reached zero, so the steps below run for
    // the last find alone.
    if (!isNullItems) return;
    Start(DisableScoreHolder());
    // When a rule takes up the last find, the end screen is held back.
    if (GamePlayManager::Report(Rule::ET_didFindLastItem)) Get<LevelEnd>()->readyToShowEndscreen = false;
}

void GameLogicDifference::DeactivateItem(const Ref<Object>& item) {
    // The counter falls only if the left list still held the item, so a repeated call does not
    // count a pair twice. The right list is cleared without counting, as both twins are one
    // difference.
    if (Withdraw(selectedItemsLeft, item->Name())) {
        if (--selectedItemsCount == 0) Get<LevelEnd>()->readyToShowEndscreen = false;
        ChangeText();
    }
    Withdraw(selectedItemsRight, item->Name());
    SetTappable(item, false);
}

} // namespace fennow
