// Keeps the task panel in step with the items.
#include "core/GameSettings.h"
#include "core/VraUtils.h"
#include "core/debug/DebugManager.h"
#include "core/helpers/Pictures.h"
#include "engine/Services.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/GUIPanelResizer.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using HelpFunctions::GetSpriteName;
using VraUtils::VraDebugOut;
using Result = TextPanelWorker::AddWordResult;

// An object without a PickItem is listed under its own object name.
std::string WordKey(const Ref<Object>& item) {
    const Ref<PickItem> pick = item->Get<PickItem>();
    return pick ? pick->itemName : item->Name();
}

const char* NameOf(Result result) {
    return result == Result::WasAdded ? "WasAdded" : result == Result::Ignored ? "Ignored" : "NoFreeSpace";
}

} // namespace

// The assigned panel wins; without one the scene is searched by name at each call.
Ref<TextPanelWorker> GameLogicFind::TaskPanel() const {
    return TextPanel ? TextPanel->Get<TextPanelWorker>() : Find<TextPanelWorker>("TextPanel");
}

bool GameLogicFind::ListsByPicture() const {
    return isFindImage && GameSettings::haveModes && DebugManager::Instance;
}

// A name without marked text is shown as it is, so the entry is not left blank.
std::string GameLogicFind::TranslateWord(const std::string& name) {
    const std::string word = HelpFunctions::GetMarkedText(name);
    return word.empty() ? name : word;
}

void GameLogicFind::AddSelectedItemsToTextPanel() {
    VraDebugOut("GameLogicFind : AddSelectedItemsToTextPanel");
    // Walks a copy, because ActivateSelectedItems takes items out of selectedItems. The second
    // test below skips those that already left together with an earlier item of the same word.
    for (const Ref<Object>& item : ItemList(selectedItems)) {
        if (!item || !Holds(selectedItems, item)) continue;
        item->Show();
        const std::string name = WordKey(item);
        const std::string actionID = item->Name() == name ? "" : item->Name();
        // By word, three items named alike share one entry with count 3; by picture each gets an
        // entry of its own with count 1.
        const int count = ListsByPicture() ? 1 : GetSelectedItemCount(name);
        const Ref<Object> single = ListsByPicture() ? item : nullptr;
        // An item whose word was not added stays in selectedItems, shown but not yet made tappable
        // here, and so waits for room.
        if (TaskPanel()->TryAddWord(name, TranslateWord(name), count, actionID, single) == Result::WasAdded)
            ActivateSelectedItems(name, GetSpriteName(item));
    }
    TaskPanel()->ArrangeWords();
}

// Moves the matching items from selectedItems to activeItems, in reverse order and over a copy
// since the list shrinks meanwhile. An empty sprite name falls back to matching by word.
void GameLogicFind::ActivateSelectedItems(const std::string& itemName, const std::string& spriteName) {
    VraDebugOut("GameLogicFind : ActivateSelectedItems - " + itemName);
    const bool byPicture = ListsByPicture() && !spriteName.empty();
    for (const Ref<Object>& item : ItemList(selectedItems.rbegin(), selectedItems.rend())) {
        if (!item || (byPicture ? GetSpriteName(item) != spriteName : WordKey(item) != itemName)) continue;
        item->Show();
        MakeTappable(item);
        RemoveItem(selectedItems, item);
    }
}

void GameLogicFind::MakeTappable(const Ref<Object>& item) {
    SetTappable(item, true);
    activeItems.push_back(item);
}

void GameLogicFind::AddItemToTextPanel(const Ref<Object>& item) {
    VraDebugOut("GameLogicFind : AddItem " + item->Name());
    const Ref<TextPanelWorker> panel = TaskPanel();
    const std::string name = WordKey(item);
    // A word already on the panel takes the item in by raising its counter, so no free space is
    // needed.
    if (const Ref<Object> entry = panel->GetElementWithName(name, true)) {
        VraDebugOut(item->Name() + " already exist, increase counter");
        const Ref<TaskObjectScript> script = entry->Get<TaskObjectScript>();
        ++script->Count;
        script->UpdateText();
        panel->ResizeText(entry, script);
        MakeTappable(item);
    } else {
        const Result result = panel->TryAddWord(name, TranslateWord(name), 1, item->Name(), nullptr);
        VraDebugOut(item->Name() + " TryAddWord result = " + NameOf(result));
        if (result == Result::WasAdded)
            MakeTappable(item);
        else
            selectedItems.push_back(item);
        // Noted as played even if the word found no room, as the item still belongs to this level.
        if (const std::string picture = GetSpriteName(item); !picture.empty()) playedItemsNames.push_back(picture);
    }
    // Counts waiting items as well as tappable ones, so the level cannot end while one waits.
    ++selectedItemsCount;
    panel->ArrangeWords();
}

void GameLogicFind::DeactivateItem(const Ref<Object>& item) {
    // An item that has just been found counts itself off, and one that waits for room has no entry yet.
    const Ref<PickItem> pick = item->Get<PickItem>();
    // The removal stands first so that it happens for a found item too; such an item merely does
    // not count as listed.
    const bool wasListed = RemoveItem(activeItems, item) && !(pick && pick->isPick);
    // Here too the removal must come first, or a listed item would skip it. An item in both lists
    // still lowers the count by one.
    if (RemoveItem(selectedItems, item) || wasListed) --selectedItemsCount;
    const Ref<TextPanelWorker> panel = TaskPanel();
    // Other items may share the word, and are still to be found by it.
    const Ref<Object> entry = wasListed ? panel->GetElementWithName(WordKey(item), true) : nullptr;
    if (const Ref<TaskObjectScript> word = entry ? entry->Get<TaskObjectScript>() : nullptr;
        word && --word->Count > 0) {
        // With three items on one word, the count drops from 3 to 2 and the entry stays; at 0 the
        // branch below removes it.
        word->UpdateText();
        panel->ResizeText(entry, word);
    } else if (entry) {
        panel->RemoveComponent(entry);
    }
    SetTappable(item, false);
    panel->ArrangeWords();
    // Whichever way the last thing goes, the level ends. A found item whose word is still leaving the panel ends it
    // itself once its word has gone.
    if (!isNullItems && selectedItemsCount <= 0 && panel->WordsCount() == 0)
        ReportLastFind(GameLogicFindPair::Instance ? item->Name() : "");
}

void GameLogicFind::ReportLastFind(const std::string& actor) {
    // Set before the fade starts, which then can no longer be cancelled, and it keeps
    // DeactivateItem from reporting the end twice.
    isNullItems = true;
    DisableScoreHolderHelper();
    if (GamePlayManager::Report(Rule::ET_didFindLastItem, actor))
        Get<LevelEnd>()->readyToShowEndscreen = false;
    else
        TaskPanel()->SayWellDone();
}

// When the panel lists by picture, the argument is compared with sprite names and not with words.
// Items still waiting for room are not searched, and no match gives null.
SpritePtr GameLogicFind::GetSpriteFromSelectedItemsByItemName(const std::string& itemName) const {
    for (const Ref<Object>& item : activeItems)
        if (item && (ListsByPicture() ? GetSpriteName(item) : WordKey(item)) == itemName)
            return item->Get<Image>()->sprite;
    return nullptr;
}

void GameLogicFind::CheckItemsOnScreen() const {
    for (const Ref<Object>& item : activeItems)
        if (item) item->Get<PickItem>()->UpdateText();
}

// Shows found out of total: with 12 to find and 9 left it reads 3/12. A level without a visible
// count panel is passed over.
void GameLogicFind::ShowItemCount() const {
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel();
    if (!layout || !layout->ItemCountPanel || !layout->ItemCountPanel->IsShown()) return;
    layout->ItemCountPanel->GetBelow<Text>()->text =
        fmt::format("{}/{}", itemsToFind - selectedItemsCount, itemsToFind);
}

} // namespace fennow
