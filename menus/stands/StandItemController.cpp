/*
 * Shows whether a reward of a stand is earned, hands out a box's awards once and leads to the
 * location on a tap. Each enabling runs SetUp, which works out locked and completed afresh from
 * the stored results and picks the pictures. For an earned item Complete then tries the first-time
 * effect, whose saved key also decides whether the awards are given. With a win screen present the
 * box is passed on to it, and the item's image stays off until SetStandArtefactImage.
 */
#include "menus/stands/StandItemController.h"

#include "core/AppController.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Results.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "levelui/endscreen/EndScreenController.h"
#include "menus/stands/StandConfirmManager.h"
#include "menus/stands/StandLocations.h"
#include "menus/stands/StandRowManager.h"

namespace fennow {
namespace {

using GameSettings::AwardType;
using GameSettings::LootboxRarity;

/// An artefact is only a picture, and picture hints have no limit.
void Grant(const Award& award) {
    AppController& app = *AppController::Instance;
    if (award.Type == AwardType::Energy) app.SetEnergyCount(Stepped(app.EnergyCount(), ParseInt(award.Value)));
    // The value becomes part of the key: attic gives location_attic_unlocked.
    if (award.Type == AwardType::Puzzle) Prefs().SetInt("location_" + award.Value + "_unlocked", 1);
}

} // namespace

void StandItemController::Describe(Schema<StandItemController>& schema) {
    using Self = StandItemController;
    schema.Field("currentType", &Self::currentType);
    schema.Field("time", &Self::time);
    schema.Field("isLootbox", &Self::isLootbox);
    schema.Field("lootbox", &Self::lootbox);
    schema.Field("CompletedItemSprite", &Self::CompletedItemSprite);
    schema.Field("marker", &Self::marker);
    schema.Field("completedMarkerSprite", &Self::completedMarkerSprite);
    schema.Field("LockImage", &Self::LockImage);
    schema.Field("Particle", &Self::Particle);
    schema.Field("lockedAnimation", &Self::lockedAnimation);
    schema.Field("confirmDialogPrefab", &Self::confirmDialogPrefab);
    schema.Handler("LoadLevel", &Self::LoadLevel);
    schema.Handler("LoadLevelWithTimer", &Self::LoadLevelWithTimer);
}

// Runs before SetUp exchanges any picture, so the sprites kept here are those of the scene. The
// item must lie below a StandRowManager, which gives it its location.
void StandItemController::OnCreate() {
    levelName = Owner()->GetAbove<StandRowManager>()->levelName;
    unearnedSprite = Get<Image>()->sprite;
    if (marker) unearnedMarkerSprite = marker->sprite;
}

void StandItemController::OnEnable() {
    if (Particle) Particle->Hide();
    Start(SetUp());
}

Routine StandItemController::SetUp() {
    // By then the win screen has counted the pass and stored its stars.
    co_await NextFrame();
    locked = LockImage && !Stands::IsReached(levelName);
    completed = IsEarned();
    // Earning hides only the picture of the lock; locked itself stays as it is, and Open goes by
    // it.
    if (LockImage) LockImage->SetShown(locked && !completed);
    if (marker) marker->sprite = completed ? completedMarkerSprite : unearnedMarkerSprite;
    Get<Image>()->sprite = unearnedSprite;
    if (completed)
        Complete();
    else if (isLootbox)
        SetDefaultLootboxImage();
}

bool StandItemController::IsEarned() const {
    switch (currentType) {
    case StandItemType::FirstPass: return HelpFunctions::GetPassCountForLevel(levelName) >= 1;
    case StandItemType::SecondPass: return HelpFunctions::GetPassCountForLevel(levelName) >= 2;
    case StandItemType::ThreeStars: return HelpFunctions::GetStarsForLevel(levelName) >= GameSettings::starsMax;
    case StandItemType::Timer:
        return HelpFunctions::FindInTime(levelName, time) || HelpFunctions::FindInTime(levelName, 0);
    }
    return false;
}

// The artefact's picture is chosen first, since the next line shows it, and GetRewards comes last
// because it may switch the image off. TryShowParticles stands before isLootbox so that ordinary
// rewards are recorded too.
void StandItemController::Complete() {
    SetCompletedItemSpriteForLootbox();
    if (CompletedItemSprite) Get<Image>()->sprite = CompletedItemSprite;
    if (TryShowParticles() && isLootbox) GetRewards();
}

// True once per object name, for as long as the key is kept. An item without Particle records
// nothing, and Complete then grants nothing.
bool StandItemController::TryShowParticles() {
    if (!Particle || Prefs().HasKey(Name())) return false;
    Particle->Show();
    Prefs().SetInt(Name(), 1);
    return true;
}

void StandItemController::GetRewards() {
    // The awards are granted now, not when the box is opened.
    for (const Award& award : lootbox.Awards) Grant(award);
    // Away from a win screen there is nothing to open the box, and the item shows its picture at once.
    const Ref<EndScreenController> winScreen = EndScreenController::Instance;
    if (!winScreen) return;
    winScreen->lootboxes.push_back(lootbox);
    winScreen->lootboxFinished = false;
    Get<Image>()->SetEnabled(false);
    if (lockedAnimation) lockedAnimation->Show();
}

void StandItemController::SetStandArtefactImage() {
    if (lockedAnimation) lockedAnimation->Hide();
    Get<Image>()->SetEnabled(true);
}

// Of several artefacts the last whose image exists wins; with none, CompletedItemSprite stays as
// it was.
void StandItemController::SetCompletedItemSpriteForLootbox() {
    for (const Award& award : lootbox.Awards)
        if (award.Type == AwardType::Artefact && HelpFunctions::CheckForExist(award.Image))
            CompletedItemSprite = HelpFunctions::LoadAsset<SpritePtr>(award.Image);
}

// Bronze keeps the scene's picture, Gold gets its own, and other rarities share the common box. If
// the asset does not load, the scene's picture stays too.
void StandItemController::SetDefaultLootboxImage() const {
    if (lootbox.Rarity == LootboxRarity::Bronze) return;
    const char* path =
        lootbox.Rarity == LootboxRarity::Gold ? "Images/Artefacts/lootbox.png" : "Images/Artefacts/lootbox_common.png";
    if (const auto box = HelpFunctions::LoadAsset<SpritePtr>(path)) Get<Image>()->sprite = box;
}

void StandItemController::LoadLevel() {
    Open(GameSettings::haveModes ? time : 0);
}

void StandItemController::LoadLevelWithTimer() {
    Open(time);
}

// With a dialog the limit is only passed to it, and its PlayButton does the handing on. Without
// one the limit is stored before the move, and a 0 overwrites that of an earlier tap.
void StandItemController::Open(int timeLimit) {
    if (!Stands::AnswerTap(levelName, locked)) return;
    if (!GameSettings::haveModes && confirmDialogPrefab) {
        const Ref<Object> dialog = MakeDialog(confirmDialogPrefab, "StandConfirmDialog");
        KeyInputManager::Instance->ActivateDialog(dialog);
        return dialog->Get<StandConfirmManager>()->SetupDialog(currentType, levelName, completed, timeLimit);
    }
    Stands::HandOnTimeLimit(timeLimit);
    if (GameSettings::haveModes)
        Stands::OpenModePanel(levelName);
    else
        Stands::LoadDirectly(levelName);
}

} // namespace fennow
