/*
 * Passes the pointer's visits and clicks on a scene slot to the key in hand by setting that key's
 * mouseOverPosition, which the key reads when it is dropped or when the slot is tapped. Slots
 * share the static Instance, so a newly entered slot can cancel what the previous one still has
 * pending. Pointer actions that the slot has no use for go on to the surrounding scroll view.
 */
#include "gamelogic/inventory/PlaceKeysController.h"

#include "core/VraUtils.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"

namespace fennow {

namespace {

bool Lists(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

void PlaceKeysController::Describe(Schema<PlaceKeysController>& schema) {
    schema.Field("type", &PlaceKeysController::type);
    schema.Field("waitID", &PlaceKeysController::waitID);
    schema.Field("acceptID", &PlaceKeysController::acceptID);
}

void PlaceKeysController::OnCreate() {
    MainScroll = Owner()->GetAbove<ScrollView>();
    Get<Button>()->onClick.Subscribe(this, &PlaceKeysController::ClickSlot);
    // The copy is made once, so a waitID that changes after creation does not carry over to
    // acceptID.
    if (acceptID.empty()) acceptID = waitID;
}

bool PlaceKeysController::WaitsFor(const std::string& repoID) const {
    return Lists(waitID, repoID);
}

bool PlaceKeysController::Accepts(const std::string& repoID) const {
    return Lists(acceptID, repoID);
}

bool PlaceKeysController::Takes(PointerAction action) const {
    return action != PointerAction::Press && action != PointerAction::Release && action != PointerAction::Click;
}

void PlaceKeysController::OnPointer(const PointerEvent& event) {
    if (event.action == PointerAction::Enter) {
        if (IsActiveSlot()) Enter();
    } else if (event.action == PointerAction::Exit) {
        if (IsActiveSlot()) Start(Leave());
    } else if (MainScroll && MainScroll->IsWorking() && MainScroll->Takes(event.action)) {
        MainScroll->OnPointer(event);
    }
}

void PlaceKeysController::TakeOverPointer() {
    // Stops a Leave that still waits for the end of the frame. When the pointer passes from slot A
    // to slot B within one frame, A's Leave would otherwise clear mouseOverPosition after B has
    // set it.
    if (Instance) Instance->StopRoutines();
    Instance = this;
}

void PlaceKeysController::Enter() {
    TakeOverPointer();
    const Ref<TransformKeys> key = TransformKeys::Instance;
    // A key that is merely selected by a tap is not affected by hovering; it goes through
    // ClickSlot.
    if (!key || key->currentState != TransformKeys::ItemState::isDragging) return;
    key->mouseOverPosition = Owner();
    CheckItem();
    VraUtils::VraDebugOut("mouseOverPosition = " + Name());
}

void PlaceKeysController::ClickSlot() {
    VraUtils::VraDebugOut("ClickSlot " + Name());
    if (!IsActiveSlot()) return;
    TakeOverPointer();
    const Ref<TransformKeys> key = TransformKeys::Instance;
    if (!key) return;
    key->mouseOverPosition = Owner();
    // Reads mouseOverPosition, so the assignment has to come first.
    key->CheckTappedSlot();
    CheckItem();
    VraUtils::VraDebugOut("mouseOverPosition = " + Name());
}

// It waits because a lifted finger leaves the slot in the very frame of the drop, which must still see the slot.
Routine PlaceKeysController::Leave() {
    co_await EndOfFrame();
    Instance = this;
    if (TransformKeys::Instance) TransformKeys::Instance->mouseOverPosition = nullptr;
}

void PlaceKeysController::CheckItem() const {
    const Ref<TransformKeys> key = TransformKeys::Instance;
    // SetPosition does not ask whether the key fits, so this condition decides. In a hashed level
    // a fitting key sets off on entry, before the finger lifts.
    if (key && RepositoryCatcher::Instance->isHashed && WaitsFor(key->repoID)) key->SetPosition();
}

} // namespace fennow
