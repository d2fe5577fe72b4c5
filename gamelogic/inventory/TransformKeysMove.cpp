// How a key travels between the bar and the scene slots, and what the slots and the rules learn of it.
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "engine/assets/Strings.h"
#include "engine/ui/Image.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"
#include "gamelogic/rules/GamePlayManager.h"

namespace fennow {

namespace {

/// In pixels.
constexpr float stepLength = 30;
constexpr float closeEnough = 1;
/// In the bar a key fills the middle of its place.
constexpr Vec2 barAnchorMin{0.1f, 0.1f};
constexpr Vec2 barAnchorMax{0.9f, 0.9f};

} // namespace

void TransformKeys::SetPosition() {
    if (mouseOverPosition) PlaceInto(mouseOverPosition);
}

void TransformKeys::PlaceInto(const Ref<Object>& slot) {
    // Has to come before the new slot is entered, because it empties the old slot and reports
    // that. A key that is sent to the slot it already belongs to reports nothing.
    if (myCurrentPlace != slot) Unplug();
    PlaceKeysController& place = *slot->Get<PlaceKeysController>();
    // The occupant clears keyAtThePlace of this slot as it leaves, so the new key may be entered
    // only afterwards or it would be erased again.
    if (place.keyAtThePlace && place.keyAtThePlace != Owner()) place.keyAtThePlace->Get<TransformKeys>()->BackToStart();
    place.keyAtThePlace = Owner();
    myCurrentPlace = slot;
    mouseOverPosition = slot;
    SetTouchable(false);
    StartMove(slot);
}

void TransformKeys::Refuse() {
    Unplug();
    BackToStart();
}

void TransformKeys::BackToStart() {
    LeaveSlot();
    // On the way back the key takes hits again, but isTargetable, which StartMove sets to false,
    // still keeps a drag from starting.
    SetTouchable(true);
    StartMove(repoSlot);
    Get<Image>()->sprite = startImage;
}

void TransformKeys::LeaveSlot() {
    // Both ends of the link are cut together. A second call finds no place and does nothing, as
    // when Refuse unplugs the key and BackToStart follows.
    if (const Ref<Object> slot = std::exchange(myCurrentPlace, nullptr))
        slot->Get<PlaceKeysController>()->keyAtThePlace = nullptr;
}

void TransformKeys::Unplug() {
    // Kept in a local, since LeaveSlot empties myCurrentPlace and the report still needs the name.
    const Ref<Object> slot = myCurrentPlace;
    if (!slot) return;
    VraUtils::VraDebugOut("keyAtThePlace = null ");
    LeaveSlot();
    GamePlayManager::Report(Rule::ET_didUnplugFromSlot, slot->Name());
}

void TransformKeys::Lift() {
    Owner()->SetParent(layer, Keep::PlaceOnScreen);
    // The layer's size must not show in the key's own.
    const Bounds onScreen = Rect().WorldBounds();
    const Rectangle& frame = layer->Rect();
    Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect().SetScale(1);
    // With both anchors in the middle, the size is the key's own and has to be given in the
    // layer's units. If the layer is drawn at twice its size, a key that is 100 wide on the screen
    // gets a size of 50. The bounds were read before the anchors and scale changed, so the key
    // looks the same as before.
    Rect().SetSize(frame.ToLocal(onScreen.Max()) - frame.ToLocal(onScreen.Min()));
    Rect().SetWorldPosition(onScreen.Center());
}

// A key that is already on its way turns round.
void TransformKeys::StartMove(const Ref<Object>& destination) {
    pendingTap.Stop();
    // Two moves at once would pull the key towards two destinations.
    SafeMoveToStartAssync.Stop();
    Lift();
    isTargetable = false;
    currentState = ItemState::isMoving;
    SafeMoveToStartAssync = Start(MoveToStart(destination), Errors::KeepQuiet);
}

Routine TransformKeys::MoveToStart(Ref<Object> destination) {
    const bool toBar = destination == repoSlot;
    // A hidden place in the bar is not laid out, so it has to be there before the key can aim at it.
    if (toBar) ShowBarSlot(true);
    float distance = 0;
    do {
        // Looked up anew in each frame, so the key follows a destination that scrolls.
        const Vec2 target = destination->Rect().WorldBounds().Center();
        distance = Distance(Rect().WorldPosition(), target);
        Rect().SetWorldPosition(MoveTowards(Rect().WorldPosition(), target, stepLength));
        co_await NextFrame();
    } while (distance > closeEnough);

    // A key that has reached a scene slot gives up its place in the bar, and the panel is shared
    // out again.
    ShowBarSlot(toBar);
    Owner()->SetParent(destination, Keep::PlaceOnScreen);
    co_await NextFrame();
    // With no key in hand, a press on the bar can pick one up again.
    Instance = nullptr;
    if (toBar)
        SettleInBar();
    else
        SettleInSlot();
    VraUtils::VraDebugOut("Key " + Name() + " rests in " + destination->Name());
}

void TransformKeys::ShowBarSlot(bool shown) const {
    repoSlot->SetShown(shown);
    RepositoryCatcher::FitPanel();
}

void TransformKeys::Settle(ItemState state, Vec2 anchorMin, Vec2 anchorMax) {
    currentState = state;
    mouseOverPosition = nullptr;
    isTargetable = true;
    SetTouchable(true);
    Rect().Stretch(anchorMin, anchorMax);
    Rect().SetScale(1);
}

void TransformKeys::SettleInBar() {
    // In a place 100 wide the key covers 10 to 90.
    Settle(ItemState::inRepository, barAnchorMin, barAnchorMax);
}

void TransformKeys::SettleInSlot() {
    const std::string slot = myCurrentPlace->Name();
    // A picture chosen by slot goes before activeImage, and with neither the key keeps the one
    // from the bar. A slot missing from a filled map throws, which ends in RecoverFromFailedMove.
    if (!activeImagesBySlot.empty()) {
        if (!activeImagesBySlot.contains(slot))
            throw std::runtime_error("the repository file gives " + repoID + " no picture for the slot " + slot);
        Get<Image>()->sprite = HelpFunctions::LoadAsset<SpritePtr>("Images/" + activeImagesBySlot.at(slot));
    } else if (activeImage) {
        Get<Image>()->sprite = activeImage;
    }
    // Makes the key targetable, so it has to run before CheckKeysAtPosition, which may lock the
    // key for good.
    Settle(ItemState::inSlot, {0, 0}, {1, 1});

    RepositoryCatcher& bar = *RepositoryCatcher::Instance;
    // A rule that answers true has dealt with the placing itself, and the bar then does not check
    // for a complete set.
    if (!GamePlayManager::Report(bar.isHashed ? Rule::ET_didPutOnPlace : Rule::ET_didPlugIntoSlot, slot))
        bar.CheckKeysAtPosition();
}

void TransformKeys::RecoverFromFailedMove() {
    VraUtils::VraDebugWarning("SafeMoveToStartAssync Exeption");
    VraUtils::VraDebugError("Err:" + SafeMoveToStartAssync.Error().value_or(""));
    // Drops the error along with the handle; otherwise OnFrame would start the recovery again in
    // every frame.
    SafeMoveToStartAssync = {};
    if (Instance == this) Instance = nullptr;
    // Frees the slot that the key had claimed when it set off, so that another key can go there.
    LeaveSlot();
    ShowBarSlot(true);
    Owner()->SetParent(repoSlot, Keep::Layout);
    Get<Image>()->sprite = startImage;
    SettleInBar();
}

void TransformKeys::OnFocus(bool focused) {
    VraUtils::VraDebugWarning("AppFocus " + BoolText(focused));
    PauseCoroutines(!focused);
}

void TransformKeys::PauseCoroutines(bool pause) {
    // Only the journey is paused, not a pending tap. The tests of its state let repeated focus
    // messages pass without effect.
    if (pause && SafeMoveToStartAssync.IsRunning()) {
        VraUtils::VraDebugWarning("Pausing the move of " + Name());
        SafeMoveToStartAssync.Pause();
    } else if (!pause && SafeMoveToStartAssync.IsPaused()) {
        VraUtils::VraDebugWarning("Resuming the move of " + Name());
        SafeMoveToStartAssync.Resume();
    }
}

} // namespace fennow
