/*
 * Turns pointer events on a piece into a swap or a turn. The shared Instance is the lifted piece,
 * and the mode's currentSwappingItem keeps a second one from being lifted. While a piece is held
 * it follows the pointer and takes no hits, so the pieces beneath it get the enter and leave
 * events and register themselves with it as the target. The release then swaps the two, sends the
 * piece back, or, where no drag took place, turns a piece.
 */
#include "gamelogic/puzzle/PuzzlePick.h"

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "gamelogic/items/Pointer.h"
#include "gamelogic/items/Touchable.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"

namespace fennow {

namespace {

/// Seconds before a new piece may be lifted.
constexpr float wakingTime = 0.5f;

} // namespace

void PuzzlePick::Describe(Schema<PuzzlePick>& schema) {
    schema.Handler("Press", &PuzzlePick::Press);
    schema.Handler("Release", &PuzzlePick::Release);
    schema.Handler("Click", &PuzzlePick::Click);
    schema.Handler("Enter", &PuzzlePick::Enter);
    schema.Handler("Leave", &PuzzlePick::Leave);
    schema.Handler("BeginDrag", &PuzzlePick::BeginDrag);
}

void PuzzlePick::OnCreate() {
    // The flags are copied once, so the mode must exist and have settled them before a piece is
    // created.
    logic = GameLogicPuzzle::Instance;
    isSwapable = logic->isSwapable;
    isSwapableAndRotating = logic->isSwapableAndRotating;
    Start(DisableAtStart());
}

Routine PuzzlePick::DisableAtStart() {
    isTargetable = false;
    co_await Seconds(wakingTime);
    // A piece still on its way when the wait ends stays closed to lifting and swapping.
    isTargetable = !move.IsRunning();
}

void PuzzlePick::OnFrame() {
    if (!checkPress) return;
    Rect().SetWorldPosition(PointedAt());
    // Another piece's press can clear Instance while this one is held; it then goes back to where
    // it was lifted.
    if (Instance != this) MoveToPosition(startMovingPosition);
}

void PuzzlePick::Press() {
    // Where pieces are only swapped, the press lifts at once. Where they are turned as well,
    // lifting waits for a drag, so that a tap is left for turning.
    if (isSwapable && isTargetable && !logic->currentSwappingItem) Lift();
    if (isSwapableAndRotating) {
        Instance = nullptr;
        isDragging = false;
    }
}

void PuzzlePick::BeginDrag() {
    VraUtils::VraDebugOut("PuzzlePick : a drag begins on " + Name());
    if (!(isSwapable || isSwapableAndRotating) || !isTargetable || logic->currentSwappingItem || Instance) return;
    isDragging = true;
    Lift();
}

void PuzzlePick::Enter() {
    // This runs on the piece beneath the pointer and writes to the lifted one, which reads it when
    // dropped.
    if (Instance && Instance != this) Instance->mouseOverPosition = Owner();
}

void PuzzlePick::Leave() {
    if (Instance && Instance != this) Instance->mouseOverPosition = nullptr;
}

void PuzzlePick::Release() {
    VraUtils::VraDebugOut("PuzzlePick : " + Name() + (checkPress ? " is dropped" : " is released"));
    // In the mixed variant, a release without a drag of this very piece counts as a tap.
    if (isSwapableAndRotating && (!isDragging || Instance != this))
        PuzzlePush();
    else if (checkPress)
        Drop();
}

// Where pieces are swapped too, it is the release that tells a tap from a drop.
void PuzzlePick::Click() {
    if (!isSwapableAndRotating) RotatePuzzle();
}

void PuzzlePick::PuzzlePush() {
    if (isSwapable || Instance) return;
    // Turns the piece whose centre is nearest to the pointer, which need not be the one that got
    // the event. The list must not be empty, as min has no answer for that.
    const Ref<Object> nearest = std::ranges::min(logic->allActiveItems, {}, [](const Ref<Object>& piece) {
        return Distance(piece->Rect().WorldPosition(), PointedAt());
    });
    VraUtils::VraDebugOut(nearest->Name());
    nearest->Get<PuzzlePick>()->RotatePuzzle();
}

void PuzzlePick::Lift() {
    Instance = this;
    logic->currentSwappingItem = Owner();
    // Noted before the piece starts to follow the pointer; a failed drop returns here, and a swap
    // sends the partner here.
    startMovingPosition = Rect().Position();
    Owner()->SetParent(logic->items->Parent(), Keep::Layout);
    mouseOverPosition = nullptr;
    checkPress = true;
    // The pieces beneath it have to feel the pointer.
    SetTouchable(Owner(), false);
}

void PuzzlePick::LetGo() {
    isDragging = false;
    // Only a piece that was really held gets its touch back, and not once the puzzle is solved.
    if (std::exchange(checkPress, false)) SetTouchable(Owner(), !logic->endGame);
}

void PuzzlePick::Drop() {
    // A piece that is on its way has no place to give.
    const Ref<PuzzlePick> partner = mouseOverPosition ? mouseOverPosition->Get<PuzzlePick>() : nullptr;
    if (!partner || !partner->isTargetable) return MoveToPosition(startMovingPosition);
    // A piece lifted at A and dropped on one at B goes to B, while the partner goes to A.
    MoveToPosition(partner->Rect().Position());
    partner->MoveToPosition(startMovingPosition);
}

} // namespace fennow
