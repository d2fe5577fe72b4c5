/*
 * Carries out the actions on the task panel, the hints, the key bar and the map's message bubbles.
 * Most effects look up their panel and do nothing if the level has none. Extra hints take time, so
 * they run as routines on GamePlayManager: OfferExtraHint waits until the player can look, shows
 * the hint and later starts WithdrawExtraHint to remove it.
 */
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/actions/Effects.h"
#include "gamelogic/rules/actions/LiveModes.h"
#include "gamelogic/taskpanel/TaskObjectScript.h"
#include "gamelogic/taskpanel/TextMarkup.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/panel/ExtraHintPanelManager.h"

namespace fennow::actions {

namespace {

constexpr float mapMessageScale = 0.35f;

// Null if the level has no layout or no such panel. The routines below accept that and end without
// touching anything.
Ref<ExtraHintPanelManager> ExtraHintPanel() {
    const Ref<GUIPanelResizer> layout = GUIPanelResizer::OfLevel();
    return layout && layout->ExtraHintPanel ? layout->ExtraHintPanel->Get<ExtraHintPanelManager>() : nullptr;
}

/// Neither a dialog nor a story is in the way.
bool PlayerIsLooking() {
    return !HelpFunctions::isGamePaused() && HelpFunctions::isPrescriptEnd();
}

/// A hint that the player could not see just now stays for a while longer once play goes on.
Routine WithdrawExtraHint(Ref<ExtraHintPanelManager> panel, float graceSeconds) {
    // If the player is looking, the hint goes at once and the grace time is not used.
    if (!PlayerIsLooking()) {
        while (panel && !PlayerIsLooking()) co_await NextFrame();
        co_await Seconds(graceSeconds);
    }
    // The panel may have gone during the waits, hence the second test.
    if (panel) panel->ClearExtraHint(false);
}

// The hint is taken by value because the cue it comes from is gone once the routine first waits.
Routine OfferExtraHint(Ref<ExtraHintPanelManager> panel, std::string hint, float seconds) {
    while (panel && !PlayerIsLooking()) co_await NextFrame();
    if (!panel) co_return;
    panel->SetExtraHint(hint);
    // Without a positive duration the hint stays until something else clears it, such as
    // ClearExtraHint.
    if (seconds <= 0) co_return;
    co_await Seconds(seconds);
    // The grace is half the showing time: a hint of 8 s that runs out behind a dialog stays until
    // the dialog closes and then 4 s more.
    GamePlayManager::Instance->Start(WithdrawExtraHint(panel, seconds / 2));
}

// Sets the flag on the item and on its entry in the task panel. An unknown name is ignored
// silently, while an exception from the later steps is logged and goes no further, so the rule's
// other actions are not disturbed.
void SetTaskHidden(const std::string& name, bool hidden) {
    const Ref<Object> object = Find("Items/" + name);
    if (!object) return;
    try {
        object->Get<PickItem>()->isHidden = hidden;
        // The item may have no entry in the panel; then its own flag alone changes.
        if (const Ref<Object> entry = TextPanelWorker::OfLevel()->GetElementWithName(name, false))
            entry->Get<TaskObjectScript>()->SetHidden(hidden);
    } catch (const std::exception&) {
        VraUtils::VraDebugError("Failed to find task object " + name);
    }
}

} // namespace

void SetHint(const Cue& cue) {
    if (const auto panel = TextPanelWorker::OfLevel()) panel->DisplayText(true, cue.name);
}

void ClearHint(const Cue&) {
    if (const auto panel = TextPanelWorker::OfLevel()) panel->DisplayText(false, "");
}

void SetImageHint(const Cue& cue) {
    if (const auto panel = TextPanelWorker::OfLevel()) panel->DisplayImage(true, cue.name);
}

void ClearImageHint(const Cue&) {
    if (const auto panel = TextPanelWorker::OfLevel()) panel->DisplayImage(false, "");
}

void SetExtraHint(const Cue& cue) {
    GamePlayManager::Instance->Start(OfferExtraHint(ExtraHintPanel(), cue.name, cue.duration));
}

void ClearExtraHint(const Cue& cue) {
    // The grace here comes from the action's delay, not its duration: a delay of 4 gives 2 s, and
    // just when the player is not looking.
    GamePlayManager::Instance->Start(WithdrawExtraHint(ExtraHintPanel(), cue.action.delay / 2));
}

void SetHidden(const Cue& cue) {
    VraUtils::VraDebugOut("Set hidden: " + cue.name);
    SetTaskHidden(cue.name, true);
}

void SetNotHidden(const Cue& cue) {
    VraUtils::VraDebugOut("Set not hidden: " + cue.name);
    SetTaskHidden(cue.name, false);
}

void SelectItemToHint(const Cue& cue) {
    for (const Ref<GameLogicFind>& mode : LiveModes()) mode->selectedItemToHint = cue.actor;
}

void ToRepo(const Cue& cue) {
    if (RepositoryCatcher::Instance) RepositoryCatcher::Instance->Collect(cue.name);
}

void MessageOnMap(const Cue& cue) {
    const std::string& message = cue.action.message;
    // An object named like the message counts as the message being there already, which prevents a
    // second bubble.
    if (message.empty() || Find(message)) return;
    AppController::Instance->CreatePopupBubble(cue.actor, HelpFunctions::GetMarkedText(message), message, 0,
                                               BubbleArrowPosition::centerTop, mapMessageScale, false);
}

} // namespace fennow::actions
