// An item's entry on the task panel.
#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"

namespace fennow {
namespace {

Ref<TaskObjectScript> ScriptOf(const Ref<Object>& entry) {
    return entry ? entry->Get<TaskObjectScript>() : nullptr;
}

} // namespace

// An entry of 3 with one found drops to 2 and just redraws its text. An entry of 1 with two found
// stops at 0, and the word starts to leave.
void PickItem::CountDownWord(int found) {
    const Ref<TaskObjectScript> entry = ScriptOf(textItem);
    if (!entry) return VraUtils::VraDebugWarning("PickItem: textItem == null");
    entry->Count = std::max(entry->Count - found, 0);
    if (entry->Count > 0) return entry->UpdateText();

    entry->IsPicked = true;
    const Ref<Object> shown = entry->isImage && entry->ImageScript ? entry->ImageScript->Owner() : entry->TextObject;
    if (const Ref<Animator> animator = shown ? shown->Get<Animator>() : nullptr)
        animator->SetTrigger("Play");
    else
        VraUtils::VraDebugWarning("PickItem: fail anim");
    // Runs even when no animation could be played, so the word still goes.
    StartStage(DestroyWord());
}

Routine PickItem::DestroyWord() {
    co_await Seconds(GameSettings::timeBeforeRemoveText);
    RemoveWordFromTextPanel();
}

// Both DestroyWord and DestroyItem come here, and the flag lets only the first through. An entry
// whose count is above 0 stays for the other items that share it.
void PickItem::RemoveWordFromTextPanel() {
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    if (std::exchange(wordRemoved, true) || !mode) return;
    const Ref<TextPanelWorker> panel = mode->TaskPanel();
    const Ref<TaskObjectScript> entry = ScriptOf(textItem);
    if (entry && entry->Count == 0) {
        panel->RemoveComponent(textItem);
    } else if (!entry) {
        VraUtils::VraDebugWarning("PickItem: textItem == null");
        // Another item of the same word has taken the last entry away, and has reported it.
        if (mode->isNullItems) return;
    }
    mode->AddSelectedItemsToTextPanel();
    // Asked after the panel has been topped up, so an empty panel means that no further words came
    // in. isNullItems keeps the last find from being reported again.
    if (panel->WordsCount() == 0 && !mode->isNullItems) mode->ReportLastFind(GameLogicFindPair::Instance ? Name() : "");
}

// The first call only looks the entry up, and dimming begins with the next. It needs a running
// mode until the entry is found.
void PickItem::UpdateText() {
    if (!textItem) {
        textItem = GameLogicFind::Running()->TaskPanel()->GetElementWithName(itemName, true);
        return;
    }
    const Vec2 at = Rect().WorldPosition();
    SetItemTextVisible(at.x > 0 && at.x < Screen().Size().x && at.y > 0 && at.y < Screen().Size().y);
}

void PickItem::SetItemTextVisible(bool visible) {
    constexpr float dimmed = 128.f / 255;
    const Ref<Text> text = textItem->GetBelow<Text>();
    if (!text) return;
    // Switched off before the alpha is set, as a running animator could write over the dimmed
    // value.
    if (const Ref<Animator> animator = text->Get<Animator>()) animator->SetEnabled(visible);
    text->color.a = visible ? 1 : dimmed;
}

} // namespace fennow
