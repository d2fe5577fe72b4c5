// Opening the earned loot boxes one after the other.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/endscreen/LootboxItemController.h"
#include "levelui/endscreen/Stars.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/stands/StandItemController.h"

#include <fmt/core.h>

namespace fennow {
namespace {

using GameSettings::AwardType;
using GameSettings::LootboxRarity;

// The time between a chest starting to open and its awards being listed; taps do not skip it.
constexpr float openingSeconds = 1.5f;
constexpr float secondsBeforeHeldPress = 0.5f;

// A first pass has no case of its own and gets the default title.
const char* TitleKey(StandItemType type) {
    switch (type) {
    case StandItemType::SecondPass: return "Reward for replaying";
    case StandItemType::ThreeStars: return "Reward for 3 star";
    case StandItemType::Timer: return "Reward for time";
    default: return "Congratulations";
    }
}

// The %d is filled in by ListAwards with the award's value, so a value of 5 makes "Earned 5
// Energy" of the first text. Other award types fall back to a plain word.
const char* CaptionKey(AwardType type) {
    switch (type) {
    case AwardType::Energy: return "Earned %d Energy";
    case AwardType::PreviewHints: return "Earned %d Preview Hints";
    case AwardType::Puzzle: return "Bonus";
    default: return "Reward";
    }
}

/// An artefact is called by its name, which the card has room for; one without a name is just a reward.
std::string Caption(const Award& award) {
    const bool named = award.Type == AwardType::Artefact && !award.Value.empty();
    return LanguageController::GetString(named ? award.Value : CaptionKey(award.Type));
}

// Called for every chest on each box, so it also hides the one left from the box before. A chest
// without an Animator is simply shown.
void ShowChest(const Ref<Object>& chest, bool shown) {
    if (!chest) return;
    chest->SetShown(shown);
    if (const Ref<Animator> animator = chest->Get<Animator>(); animator && shown)
        animator->SetTrigger("animateLootbox");
}

} // namespace

void EndScreenController::OnFrame() {
    // A tap counts only when boxes wait, none is being opened, the teaching has been completed, no
    // other dialog lies on top and no scene is loading. Dropping one of these would let a tap
    // meant for something else open a box.
    const bool awaitsTap = !lootboxFinished && !lootboxOpened && InfoPanelManager::HasTaught() &&
                           KeyInputManager::Instance->currentActiveDialog == Owner() &&
                           !AppController::Instance->loadSceneInProgress;
    if (revealPrompt) revealPrompt->SetShown(awaitsTap);
    if (awaitsTap && Controls().WasReleased("Fire1")) CheckLootbox();
}

void EndScreenController::CheckLootbox() {
    // Boxes are appended from outside, so there may be none left to open yet.
    if (lootboxIndex >= lootboxes.size()) return;
    // Makes awaitsTap false from the next frame on, so a second tap cannot start another opening
    // beside this one.
    lootboxOpened = true;
    // Above the bubbles, too.
    lootboxOverlayPanel->BringToFront();
    KeyInputManager::Instance->ActivateDialog(lootboxOverlayPanel);
    Start(SetLootboxImage());
}

Routine EndScreenController::SetLootboxImage() {
    // A copy, because the routine waits below and the stand items may append to the vector
    // meanwhile, which can move its elements and would leave a reference dangling.
    const Lootbox box = lootboxes.at(lootboxIndex);
    HideAwards();
    OpenLootbox(box);
    co_await Seconds(openingSeconds);
    // From here one tap may move on; NextLootboxOrClosePanel takes the permission back.
    lootboxReadyToSkip = true;
    continueText->Show();
    closeButton->Show();
    ListAwards(box);
}

void EndScreenController::OpenLootbox(const Lootbox& box) const {
    // The three calls belong together: the chest of the box's rarity appears and the other two go.
    ShowChest(goldLootboxAnimation, box.Rarity == LootboxRarity::Gold);
    ShowChest(silverLootboxAnimation, box.Rarity == LootboxRarity::Silver);
    ShowChest(bronzeLootboxImage, box.Rarity == LootboxRarity::Bronze);
    if (titleText) titleText->text = WithStars(LanguageController::GetString(TitleKey(box.Type)));
    PlayJingle(Jingle::Lootbox);
}

void EndScreenController::ListAwards(const Lootbox& box) const {
    // The item in the stand changes its picture together with the list of awards, after the chest
    // has opened.
    if (box.StandItem) box.StandItem->Get<StandItemController>()->SetStandArtefactImage();
    for (std::size_t index = 0; index < box.Awards.size(); ++index) {
        // There are only as many cards as the scene provides. With three cards and five awards,
        // the first three are shown, and index 3 ends the list with a logged error.
        if (index == awardItems.size())
            return VraUtils::VraDebugError(fmt::format("problem with awards for #{} lootbox", lootboxIndex + 1));
        const Award& award = box.Awards[index];
        const std::string caption = Caption(award);
        awardItems[index]->Owner()->Show();
        awardItems[index]->SetLootboxItem(HelpFunctions::LoadAsset<SpritePtr>(award.Image),
                                          ReplaceAll(caption, "%d", award.Value));
    }
}

void EndScreenController::HideAwards() const {
    // Hides all cards, as the box before may have filled more of them than the next one will.
    for (const Ref<LootboxItemController>& view : awardItems) view->Owner()->Hide();
    continueText->Hide();
    closeButton->Hide();
}

void EndScreenController::NextLootboxOrClosePanel() {
    // Reading and clearing in one step lets only one tap through for each box; taps during the
    // next opening do nothing.
    if (!std::exchange(lootboxReadyToSkip, false)) return;
    // With two boxes, the first tap moves the index from 0 to 1 and opens the second; the next tap
    // moves it to 2 and closes the panel. The index then stays at the end of the list, so a box
    // appended later is the next one opened.
    if (++lootboxIndex < lootboxes.size()) {
        Start(SetLootboxImage());
        return;
    }
    lootboxFinished = true;
    // The stand panel may yet turn up a reward of another location.
    lootboxOpened = false;
    KeyInputManager::Instance->CloseActiveDialog(true);
    Start(InvokeNext());
}

Routine EndScreenController::InvokeNext() {
    co_await Seconds(secondsBeforeHeldPress);
    // Carries out a press of Next or Replay that the buttons panel has held back. If both are
    // held, Next wins; if neither is, the win screen simply stays.
    const Ref<GameButtonsPanel> panel = GameButtonsPanel::Instance;
    if (panel->delayNext)
        panel->InvokeNext();
    else if (panel->delayReplay)
        panel->Replay();
}

} // namespace fennow
