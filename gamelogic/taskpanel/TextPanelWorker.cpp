// The entries of the task panel, and what is shown in their place.
#include "gamelogic/taskpanel/TextPanelWorker.h"

#include "core/AppController.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Pictures.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/Contours.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "gamelogic/view/GUIPanelResizer.h"

namespace fennow {
namespace {

/// The location's own drawing of the item's outline or, failing that, one made from the item's picture.
SpritePtr SilhouetteOf(const Ref<Object>& item, const std::string& actionID) {
    constexpr float solid = 0.8f;
    constexpr Color yellow{1, 235.f / 255, 4.f / 255, 1};
    const std::string folder = "Images/" + AppController::GetFolderNameForLevel(HelpFunctions::GetSceneName()) + "/";
    // A drawing named after the sprite comes before one named after the action.
    for (const std::string& name : {HelpFunctions::GetSpriteName(item), actionID})
        if (const std::string path = folder + name + "_contour.png"; HelpFunctions::CheckForExist(path))
            return HelpFunctions::LoadAsset<SpritePtr>(path);
    const Ref<Image> picture = item->Get<Image>();
    // Without a silhouette, CreateEntry falls back to a word.
    if (!GameSettings::haveModes || !picture || !picture->sprite) return nullptr;
    return HelpFunctions::GenerateContour(*picture->sprite->texture, solid, yellow);
}

} // namespace

void TextPanelWorker::Describe(Schema<TextPanelWorker>& schema) {
    schema.Field("textPrefab", &TextPanelWorker::textPrefab);
    schema.Field("imagePrefab", &TextPanelWorker::imagePrefab);
    schema.Field("delimiterPrefab", &TextPanelWorker::delimiterPrefab);
    schema.Field("hintImage", &TextPanelWorker::hintImage);
}

Ref<TextPanelWorker> TextPanelWorker::OfLevel() {
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel();
    return layout ? layout->TextPanel->Get<TextPanelWorker>() : nullptr;
}

bool TextPanelWorker::ShowsSilhouettes() {
    return GameLogicFind::Instance && GameLogicFind::Instance->isFindImage;
}

TextPanelWorker::AddWordResult TextPanelWorker::TryAddWord(std::string itemName, const std::string& word, int count,
                                                           std::string actionID, Ref<Object> item) {
    // Adding an entry first takes down any message or picture, even if the entry is then ignored
    // or finds no room.
    DisplayText(false, "");
    RecalculateParams();
    // Two objects with the same picture get the same name here, so the second is ignored.
    if (item && GameSettings::haveModes) itemName = HelpFunctions::GetSpriteName(item);
    // Picked entries count as well, so a name stays taken until RemoveComponent takes its entry
    // off the list.
    if (GetElementWithName(itemName, false)) return AddWordResult::Ignored;
    // Filled in after the renaming above, so the fallback can be the sprite's name.
    if (actionID.empty()) actionID = itemName;
    if (!item) item = Find(actionID);

    const Ref<Object> entry = CreateEntry(item, actionID);
    const Ref<TaskObjectScript> script = entry->Get<TaskObjectScript>();
    entry->SetName(itemName);
    script->ItemName = itemName;
    script->BaseText = word;
    script->Count = count;
    script->UpdateText();
    script->SetHighlighted(wordsIsHighlighted);
    ResizeText(entry, script);
    // The width is known only once the entry exists with its text and size, so it is built first
    // and thrown away if it does not fit. It joins the list afterwards because HasRoomFor adds its
    // width to those already listed.
    if (!HasRoomFor(*script)) {
        entry->DestroyNow();
        return AddWordResult::NoFreeSpace;
    }
    // The new entry has no place yet; ArrangeWords gives it one.
    wordsList.push_back(entry);
    return AddWordResult::WasAdded;
}

Ref<Object> TextPanelWorker::CreateEntry(const Ref<Object>& item, const std::string& actionID) const {
    if (!ShowsSilhouettes() || !item) return Instantiate(textPrefab, Owner());
    const SpritePtr silhouette = SilhouetteOf(item, actionID);
    const Ref<Object> entry = Instantiate(silhouette ? imagePrefab : textPrefab, Owner());
    TaskObjectScript& script = *entry->Get<TaskObjectScript>();
    // Set before SetHighlighted and ResizeText run, since both treat silhouettes differently.
    script.isImage = silhouette != nullptr;
    if (script.isImage) script.ImageScript->sprite = script.SmallImageScript->sprite = silhouette;
    // Only stored here; the entry's OnStart applies it to the cover.
    if (const Ref<PickItem> pick = item->Get<PickItem>()) script.isHidden = pick->isHidden;
    return entry;
}

Ref<Object> TextPanelWorker::GetElementWithName(const std::string& itemName, bool ignorePickedItems,
                                                const std::string& itemSpriteName) const {
    const std::string& wanted = itemSpriteName.empty() ? itemName : itemSpriteName;
    for (const Ref<Object>& entry : wordsList) {
        const Ref<TaskObjectScript> script = entry->Get<TaskObjectScript>();
        if (script->ItemName == wanted && !(ignorePickedItems && script->IsPicked)) return entry;
    }
    return nullptr;
}

void TextPanelWorker::RemoveComponent(const Ref<Object>& component) {
    // An object that is not on the list is left alone, so a repeated call does nothing. The other
    // entries do not close the gap until ArrangeWords runs.
    if (RemoveItem(wordsList, component)) component->Destroy();
}

void TextPanelWorker::HighlightWords(bool isHighlighted) {
    // Remembered so that entries added later start with the same highlight.
    wordsIsHighlighted = isHighlighted;
    for (const Ref<Object>& entry : wordsList) entry->Get<TaskObjectScript>()->SetHighlighted(isHighlighted);
}

void TextPanelWorker::DisplayText(bool enable, const std::string& text) {
    if (hintImage) hintImage->Hide();
    // The message is the Text on this component's own object, apart from those of the entries.
    const Ref<Text> message = Get<Text>();
    message->SetEnabled(enable);
    message->text = HelpFunctions::GetMarkedText(text);
    ShowEntries(!enable);
}

void TextPanelWorker::SayWellDone() {
    if (AppController::ShowAutoWellDoneForLevel(HelpFunctions::GetSceneName())) DisplayText(true, "Well done!");
}

void TextPanelWorker::DisplayImage(bool enable, const std::string& path) {
    // The message goes off in either case, so hiding the picture brings back the entries and not
    // an earlier text.
    Get<Text>()->SetEnabled(false);
    hintImage->SetShown(enable);
    // An empty path shows the picture loaded before.
    if (enable && !path.empty()) {
        const Ref<Image> picture = hintImage->Get<Image>();
        picture->sprite = HelpFunctions::LoadAsset<SpritePtr>(path);
        // A picture that fails to load is disabled, so no blank image is drawn.
        picture->SetEnabled(picture->sprite != nullptr);
    }
    ShowEntries(!enable);
}

void TextPanelWorker::ShowEntries(bool shown) {
    // Stores the new state and compares it with the old, so a repeated call causes no new layout.
    // The state has to be stored before ArrangeWords reads it: on hiding, that call only measures
    // the panel and clears the delimiters, and on showing it places the entries again.
    if (std::exchange(entriesShown, shown) == shown) return;
    for (const Ref<Object>& entry : wordsList) entry->SetShown(shown);
    ArrangeWords();
}

} // namespace fennow
