// How a key answers the player's taps and drags. Its travels are in TransformKeysMove.cpp.
#include "gamelogic/inventory/TransformKeys.h"

#include "core/VraUtils.h"
#include "core/ui/PopupInfoBubbleManager.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RectDistance.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/items/Pointer.h"

#include <fmt/format.h>

namespace fennow {

namespace {

/// A press that has not become a drag by then is a tap.
constexpr float tapSeconds = 0.2f;
/// How far from a slot a key may be dropped, as a share of the picture's height.
constexpr float dropReach = 0.1f;

void CloseTutorial() {
    if (const auto bubble = Find<PopupInfoBubbleManager>(RepositoryCatcher::tutorialName)) bubble->CloseBubble();
}

} // namespace

void TransformKeys::Describe(Schema<TransformKeys>& schema) {
    schema.Field("activeImage", &TransformKeys::activeImage);
}

void TransformKeys::OnCreate() {
    cvsGrp = Get<Group>();
    if (!cvsGrp) {
        cvsGrp = Owner()->Add<Group>();
        cvsGrp->ignoreParents = true;
    }
    startImage = Get<Image>()->sprite;
    // Read once, while the key still sits in its place in the bar. Its parent changes with every
    // journey, so these two could not be found from it later.
    repoSlot = Owner()->Parent();
    layer = repoSlot->Parent()->Parent();
}

void TransformKeys::OnFrame() {
    // Another key is in hand, or none. If A is selected and a tap on B makes B the Instance, A
    // drops its highlight here on its next frame.
    if (isAnimated && Instance != this) ShowSelected(false);
    if (currentState == ItemState::isDragging) Rect().SetWorldPosition(PointedAt());
    // The move is started with its errors kept quiet, so a failure is noticed only by this check.
    if (SafeMoveToStartAssync.Error()) RecoverFromFailedMove();
}

bool TransformKeys::Takes(PointerAction action) const {
    return action == PointerAction::Press || action == PointerAction::DragBegin || action == PointerAction::DragEnd;
}

void TransformKeys::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Press) {
        VraUtils::VraDebugOut("Pressed key " + Name());
        // Each press starts the wait afresh, so two quick presses lead to a single tap.
        pendingTap.Stop();
        pendingTap = Start(CheckDrag());
    } else if (event.action == PointerAction::DragBegin) {
        VraUtils::VraDebugOut("A drag begins on key " + Name());
        OnBeginDrag();
    } else if (event.action == PointerAction::DragEnd) {
        VraUtils::VraDebugOut("The drag of key " + Name() + " ends");
        OnEndDrag();
    }
}

Routine TransformKeys::CheckDrag() {
    // A drag that begins after 0.15 seconds stops this wait, and no tap follows. A press that is
    // held still past 0.2 seconds counts as a tap even if the finger has not lifted.
    co_await Seconds(tapSeconds);
    CheckTappedSlot();
}

void TransformKeys::CheckTappedSlot() {
    // A slot other than the key's own was tapped while the key was in hand. Without such a slot
    // the tap is on the key itself: in the bar it selects the key, and in a slot it sends the key
    // back.
    if (mouseOverPosition && mouseOverPosition != myCurrentPlace) {
        ShowSelected(false);
        return Offer(mouseOverPosition);
    }
    if (!isTargetable) return;
    CloseTutorial();
    if (currentState == ItemState::inRepository) {
        Instance = this;
        ShowSelected(true);
    } else if (currentState == ItemState::inSlot) {
        Refuse();
    }
}

void TransformKeys::OnBeginDrag() {
    // The group stays uninteractable throughout a drag, so a second call, from the bar or from the
    // key's own drag event, changes nothing.
    if (!isTargetable || !cvsGrp->interactable) return;
    pendingTap.Stop();
    Instance = this;
    currentState = ItemState::isDragging;
    mouseOverPosition = nullptr;
    ShowSelected(false);
    // Takes the key out of its place in the bar before that place is hidden.
    Lift();
    repoSlot->Hide();
    RepositoryCatcher::FitPanel();
    CloseTutorial();
    VraUtils::VraDebugOut("TransformKeys Instance = " + Name());
    // The slots beneath the key have to feel the pointer.
    SetTouchable(false);
}

void TransformKeys::OnEndDrag() {
    if (currentState != ItemState::isDragging) return;
    SetTouchable(true);
    const Ref<Object> closiestSlot = CheckDistance();
    // Only a key from the bar finds a slot that it has merely come near to.
    const bool hasCandidate =
        (mouseOverPosition && mouseOverPosition != myCurrentPlace) || (closiestSlot && !myCurrentPlace);
    if (hasCandidate)
        Offer(IsAcceptedBy(mouseOverPosition) ? mouseOverPosition : closiestSlot);
    else
        Refuse();
}

/// An active slot within reach of the pointer: one that waits for this key, or else the nearest.
Ref<Object> TransformKeys::CheckDistance() const {
    const Rectangle& picture = Find("BackgroundArt")->Rect();
    const Vec2 size = picture.Size();
    // Slot anchors are shares of the picture, so the pointer is measured from the picture's
    // minimum corner in the same units. In a picture 1000 wide and 600 high, anchors of 0.2 and
    // 0.3 across span 200 to 300, and the reach is 60.
    const Vec2 point = picture.ToLocal(PointedAt()) - picture.LocalBounds().Min();
    VraUtils::VraDebugOut(fmt::format("localPosition: ({}, {})", point.x, point.y - size.y));
    const float reach = size.y * dropReach;

    Ref<Object> waiting;
    Ref<Object> nearest;
    float least = reach;
    for (const Ref<Object>& slot : RepositoryCatcher::Instance->slots) {
        if (!slot || !slot->Get<PlaceKeysController>()->IsActiveSlot()) continue;
        const Bounds area = Bounds::Between(slot->Rect().AnchorMin() * size, slot->Rect().AnchorMax() * size);
        const float distance = HelpFunctions::DistanceFromPointToRect(point, area);
        // A slot that waits for the key beats a nearer one that does not: with a reach of 60, one
        // at 50 wins over another at 10. A distance of exactly 60 is already too far.
        if (distance < reach && slot->Get<PlaceKeysController>()->WaitsFor(repoID)) waiting = slot;
        if (distance < least) {
            least = distance;
            nearest = slot;
        }
    }
    return waiting ? waiting : nearest;
}

bool TransformKeys::IsAcceptedBy(const Ref<Object>& slot) const {
    if (!slot) return false;
    const PlaceKeysController& place = *slot->Get<PlaceKeysController>();
    // An occupied slot still accepts a key as long as its present one is not locked; PlaceInto
    // then sends the occupant back to the bar.
    const bool holdsLockedKey = place.keyAtThePlace && place.keyAtThePlace->Get<TransformKeys>()->IsLocked();
    return place.Accepts(repoID) && !holdsLockedKey;
}

void TransformKeys::Offer(const Ref<Object>& slot) {
    if (IsAcceptedBy(slot))
        PlaceInto(slot);
    else
        Refuse();
}

void TransformKeys::ShowSelected(bool selected) {
    isAnimated = selected;
    if (const auto animator = Get<Animator>()) animator->SetTrigger(selected ? "OnEnableItemTap" : "OnDisableItemTap");
}

void TransformKeys::SetTouchable(bool touchable) {
    // The two flags change together: the first decides whether the key catches the pointer or lets
    // it through to the slots, and the second is what OnBeginDrag tests.
    cvsGrp->takesHits = touchable;
    cvsGrp->interactable = touchable;
}

} // namespace fennow
