/*
 * Keeps the open dialogs as a stack, with the current one held apart from those beneath it, and
 * runs a delayed routine for each dialog that is closing. ActivateDialog pushes and
 * DeactivateDialog pops. A closing dialog stays on the screen until its routine hides or destroys
 * it, so IsOpen counts it as gone from the moment BeginClosing records it.
 */
#include "core/ui/KeyInputManager.h"

#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "core/ui/PanelFadeAnimationScript.h"
#include "core/ui/input/KeyRouting.h"

namespace fennow {
namespace {

constexpr float plainCloseSeconds = 0.1f;
constexpr float fadingCloseSeconds = 0.5f;

Routine CloseAfter(Ref<Object> dialog, float seconds, bool destroy) {
    co_await Seconds(seconds);
    // Something else may have destroyed the dialog during the wait.
    if (!dialog) co_return;
    if (destroy)
        dialog->Destroy();
    else
        dialog->Hide();
}

void PausePlay() {
    // A game that is already paused keeps its present click setting too.
    if (HelpFunctions::isGamePaused()) return;
    HelpFunctions::PauseGame(true);
    HelpFunctions::IgnoreClicking(true);
}

void ResumePlay() {
    // Clicks come back even if the game was not paused, unless the standard logic is canceled.
    if (HelpFunctions::isGamePaused()) HelpFunctions::PauseGame(false);
    if (!HelpFunctions::isStandardLogicCanceled()) HelpFunctions::IgnoreClicking(false);
}

} // namespace

void KeyInputManager::OnCreate() {
    Owner()->SurviveSceneLoads();
    if (Instance)
        Remove();
    else
        Instance = this;
}

void KeyInputManager::OnFrame() {
    // Only the registered instance routes keys, so a second copy cannot press a button twice.
    if (Instance != this) return;
    try {
        RouteKeys(*this);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugOut(std::string("KeyInputManager: input dropped: ") + failure.what());
    }
}

void KeyInputManager::ActivateDialog(Ref<Object> dialog) {
    // Without this, a dialog reopened while it is closing would be hidden or destroyed shortly
    // afterwards by the old routine.
    CancelClosing(dialog);
    // Tested before the current dialog is replaced, so only the first dialog over a level pauses
    // play.
    if (HelpFunctions::IsPlayLevel() && !currentActiveDialog) PausePlay();
    // Opened twice, a dialog must not become its own predecessor.
    std::erase_if(previousActiveDialogs, [&dialog](const Ref<Object>& below) { return !below || below == dialog; });
    if (currentActiveDialog != dialog && IsOpen(currentActiveDialog))
        previousActiveDialogs.push_back(currentActiveDialog);
    currentActiveDialog = dialog;
    HelpFunctions::PlayDialogAnimation(dialog);
}

void KeyInputManager::DeactivateDialog(Ref<Object> panel, bool destroy) {
    PlayClick();
    // A second press on a fading dialog's button must not take the keys from the dialog beneath it.
    if (IsClosing(panel)) return;
    BeginClosing(panel, destroy);
    // A dialog closed beneath the current one leaves the keys where they are.
    if (panel == currentActiveDialog)
        CloseActiveDialog(false);
    else
        std::erase(previousActiveDialogs, panel);
    // Runs after the stack has been popped: with A beneath B, closing B leaves A current and play
    // paused, and closing A resumes it.
    if (HelpFunctions::IsPlayLevel() && !currentActiveDialog) ResumePlay();
}

void KeyInputManager::CloseActiveDialog(bool hide) {
    // DeactivateDialog passes false because it has already begun the closing.
    if (hide) BeginClosing(currentActiveDialog, false);
    currentActiveDialog = nullptr;
    // Those that have gone from the screen meanwhile are passed over.
    while (!currentActiveDialog && !previousActiveDialogs.empty()) {
        if (IsOpen(previousActiveDialogs.back())) currentActiveDialog = previousActiveDialogs.back();
        previousActiveDialogs.pop_back();
    }
}

void KeyInputManager::ClearActiveDialogs() {
    currentActiveDialog = nullptr;
    previousActiveDialogs.clear();
}

bool KeyInputManager::IsOpen(const Ref<Object>& dialog) const {
    return dialog && dialog->IsActive() && !IsClosing(dialog);
}

bool KeyInputManager::IsClosing(const Ref<Object>& dialog) const {
    return dialog && std::ranges::any_of(closings, [&dialog](const Closing& closing) {
               // Finished and stopped entries stay listed until the next BeginClosing, so being in
               // the list is not enough.
               return closing.dialog == dialog && closing.routine.IsRunning();
           });
}

void KeyInputManager::BeginClosing(const Ref<Object>& dialog, bool destroy) {
    if (!dialog) return;
    const Ref<PanelFadeAnimationScript> fade = dialog->Get<PanelFadeAnimationScript>();
    if (fade) fade->hidePanel = true;
    std::erase_if(closings, [](const Closing& closing) { return !closing.routine.IsRunning(); });
    closings.push_back({dialog, Start(CloseAfter(dialog, fade ? fadingCloseSeconds : plainCloseSeconds, destroy))});
}

void KeyInputManager::CancelClosing(const Ref<Object>& dialog) {
    // Stops only the hiding. A fade under way ends when the panel takes up openPanel.
    for (const Closing& closing : closings)
        if (closing.dialog == dialog) closing.routine.Stop();
}

} // namespace fennow
