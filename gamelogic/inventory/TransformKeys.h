#pragma once

#include "core/Prelude.h"
#include "engine/ui/PointerEvent.h"

#include <map>

namespace fennow {

/// A key: an object in the inventory bar that the player drags into a scene slot, or taps and then sends there by a
/// tap on the slot.
class TransformKeys final : public Component, public PointerListener {
public:
    enum class ItemState { inSlot, inRepository, isDragging, isMoving };

    /// The key in hand: the one being dragged, or selected by a tap.
    static inline Ref<TransformKeys> Instance;

    static void Describe(Schema<TransformKeys>& schema);

    void OnBeginDrag();
    void OnEndDrag();
    /// A tap on the key or, when `mouseOverPosition` says so, on a scene slot while the key is in hand.
    void CheckTappedSlot();
    /// Sends the key into the slot under the pointer without asking it.
    void SetPosition();
    /// Sends the key back to the bar. Telling the rules that it has left a slot is up to the caller.
    void BackToStart();
    void PauseCoroutines(bool pause);

    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    std::string repoID;
    /// The pictures in the bar and in a scene slot.
    SpritePtr startImage;
    SpritePtr activeImage;
    /// In place of `activeImage`: picture paths below "Images/" by the name of the scene slot.
    std::map<std::string, std::string> activeImagesBySlot;
    /// The scene slot under the dragged key, or the one that was tapped.
    Ref<Object> mouseOverPosition;
    Ref<Object> repoSlot;
    /// The scene slot that holds the key, from the moment it sets off for it.
    Ref<Object> myCurrentPlace;
    /// False while the key moves, and once it is locked in its slot.
    bool isTargetable = true;
    ItemState currentState = ItemState::inRepository;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool focused) override;

    Routine CheckDrag();
    Ref<Object> CheckDistance() const;
    bool IsLocked() const { return !isTargetable && currentState == ItemState::inSlot; }
    bool IsAcceptedBy(const Ref<Object>& slot) const;
    /// Goes into the slot if that accepts the key, and else back to the bar.
    void Offer(const Ref<Object>& slot);
    void ShowSelected(bool selected);
    void SetTouchable(bool touchable);

    void PlaceInto(const Ref<Object>& slot);
    void Refuse();
    void LeaveSlot();
    void Unplug();
    void Lift();
    void StartMove(const Ref<Object>& destination);
    Routine MoveToStart(Ref<Object> destination);
    void ShowBarSlot(bool shown) const;
    void Settle(ItemState state, Vec2 anchorMin, Vec2 anchorMax);
    void SettleInBar();
    void SettleInSlot();
    void RecoverFromFailedMove();

    /// The bar's parent, where the key is drawn while it travels: above both the bar and the picture.
    Ref<Object> layer;
    Ref<Group> cvsGrp;
    bool isAnimated = false;
    RoutineHandle pendingTap;
    RoutineHandle SafeMoveToStartAssync;
};

} // namespace fennow
