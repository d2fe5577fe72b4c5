/*
 * Carries out the actions that fade, move, turn, activate or deactivate objects in the level
 * picture. Hide, Show and Opacity all go through Fade, which gathers the objects concerned,
 * switches whether they can be touched and starts the fading routines on GamePlayManager. Activate
 * and Deactivate instead look at the actor's components and treat pick items, key slots and script
 * groups each in their own way. An item's or slot's type and its response to touch are changed
 * together, so that the two agree.
 */
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/items/Touchable.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/ScriptController.h"
#include "gamelogic/rules/actions/Effects.h"
#include "gamelogic/rules/actions/LiveModes.h"

namespace fennow::actions {

namespace {

using GameSettings::ItemType;

constexpr float tutorialSeconds = 5;

/// The actor, or its two copies in the differences mode, and then its covers and its shadow.
std::vector<Ref<Object>> FadingObjects(const Cue& cue) {
    std::vector<Ref<Object>> objects;
    // In the differences mode the actor found by the caller is not used: both copies are looked up
    // by their full path, and a copy missing from either half is an error that throws.
    if (GameLogicDifference::Instance) {
        for (const std::string half : {"LevelCanvasLeft", "LevelCanvasRight"}) {
            objects.push_back(Find(half + "/LevelPanel/BackgroundArt/Items/" + cue.name));
            if (!objects.back()) throw std::runtime_error("a rule fades " + cue.name + ", which is not in " + half);
        }
    } else {
        objects.push_back(cue.actor);
    }
    // Companions are optional: one that the scene lacks is passed over.
    for (const char* suffix : companionSuffixes)
        if (const Ref<Object> companion = Find(cue.name + suffix)) objects.push_back(companion);
    return objects;
}

bool IsInLeftHalf(const Ref<Object>& object) {
    const Ref<Canvas> canvas = object->GetAbove<Canvas>();
    return canvas && canvas->Name() == "LevelCanvasLeft";
}

void StartFade(const Ref<Object>& object, float alpha, float duration) {
    GamePlayManager::Instance->Start(GamePlayManager::SetAlpha(object, alpha, duration));
}

// An alpha of 0 makes the item latent and untouchable; any alpha above 0, even 0.1, makes it
// touchable unless the action is AT_ShowNotInteractable. A negative alpha changes nothing here.
void SwitchFadingItem(PickItem& item, float alpha, const Cue& cue) {
    if (alpha == 0) {
        item.type = ItemType::latent;
        SetTouchable(item.Owner(), false);
    } else if (alpha > 0 && cue.action.type != GPAction::AT_ShowNotInteractable) {
        // Just a latent item is raised to passive; one that is already active must not lose that
        // by being shown again.
        if (item.type == ItemType::latent) item.type = ItemType::passive;
        SetTouchable(item.Owner(), true);
    }
}

// The key lying in a slot is an object of its own and has to be faded along with it. At 0 both
// stop catching the pointer at once, without waiting for the fade to finish. A higher alpha brings
// back the key's opacity but leaves the slot's type as it is.
void FadeKeyInSlot(PlaceKeysController& slot, float alpha, float duration) {
    if (slot.keyAtThePlace) StartFade(slot.keyAtThePlace, alpha, duration);
    if (alpha != 0) return;
    if (slot.keyAtThePlace) SetCatchesPointer(slot.keyAtThePlace, false);
    SetCatchesPointer(slot.Owner(), false);
    slot.type = ItemType::latent;
}

void Fade(const Cue& cue, float alpha) {
    for (const Ref<Object>& object : FadingObjects(cue)) {
        if (const Ref<PickItem> item = object->Get<PickItem>()) SwitchFadingItem(*item, alpha, cue);
        // The copy in the left half has its item switched above like the other, but its picture is
        // not faded.
        if (!IsInLeftHalf(object)) StartFade(object, alpha, cue.duration);
        if (const auto slot = object->Get<PlaceKeysController>()) FadeKeyInSlot(*slot, alpha, cue.duration);
    }
}

void ActivateItem(PickItem& item) {
    const Ref<Image> picture = item.Get<Image>();
    // Drops whatever tint or opacity an earlier fade has left. Entrances and pictures without a
    // sprite keep their colour.
    if (!item.isEntrance && picture && picture->sprite) picture->color = Color{};
    item.type = ItemType::active;
    for (const Ref<GameLogicFind>& mode : LiveModes()) mode->AddItemToTextPanel(item.Owner());
}

void ActivateSlot(PlaceKeysController& slot) {
    SetTouchable(slot.Owner(), true);
    slot.type = ItemType::active;
    const Ref<RepositoryCatcher> bar = RepositoryCatcher::Instance;
    // The tutorial is offered for the first key in the bar, so it needs a bar, a key in it and
    // that key being active.
    if (!bar || bar->repoItems.empty() || !bar->repoItems.front()->IsActive()) return;
    const Ref<Object> firstKey = bar->repoItems.front();
    bar->OfferTutorial(firstKey->Get<TransformKeys>()->repoID, firstKey, tutorialSeconds);
}

void DeactivateSlot(PlaceKeysController& slot) {
    SetTouchable(slot.Owner(), false);
    slot.type = ItemType::passive;
    // A key already in the slot stays there but can no longer be picked or targeted.
    if (!slot.keyAtThePlace) return;
    SetCatchesPointer(slot.keyAtThePlace, false);
    slot.keyAtThePlace->Get<TransformKeys>()->isTargetable = false;
}

} // namespace

void Hide(const Cue& cue) {
    Fade(cue, 0);
}

void Show(const Cue& cue) {
    Fade(cue, 1);
}

void Opacity(const Cue& cue) {
    Fade(cue, cue.action.alpha);
}

void Move(const Cue& cue) {
    GamePlayManager::Instance->Start(GamePlayManager::MoveBy(cue.actor, cue.action.x, cue.action.y, cue.duration));
}

void Rotate(const Cue& cue) {
    Rectangle& rect = cue.actor->Rect();
    // The turn is relative, immediate and subtracted: a rotation of 30 and an angle of 90 give
    // -60. The cue's duration plays no part.
    rect.SetRotation(rect.Rotation() - cue.action.angle);
}

void Activate(const Cue& cue) {
    if (const Ref<PickItem> item = cue.actor->Get<PickItem>())
        ActivateItem(*item);
    else
        SetCatchesPointer(cue.actor, true);

    // Tested apart from the pick item above, so an actor that is both gets both treatments.
    // Between slot and group, the slot wins.
    if (const auto slot = cue.actor->Get<PlaceKeysController>())
        ActivateSlot(*slot);
    else if (const auto group = cue.actor->Get<ScriptController>())
        group->SetType(ItemType::active);
}

void Deactivate(const Cue& cue) {
    // Each live mode does its own part in taking the item out of play, so the item's type is not
    // set here.
    if (cue.actor->Get<PickItem>())
        for (const Ref<GameLogicFind>& mode : LiveModes()) mode->DeactivateItem(cue.actor);

    if (const auto slot = cue.actor->Get<PlaceKeysController>())
        DeactivateSlot(*slot);
    else if (const auto group = cue.actor->Get<ScriptController>())
        group->SetType(ItemType::passive);
}

} // namespace fennow::actions
