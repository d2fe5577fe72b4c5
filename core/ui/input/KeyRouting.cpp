/*
 * Turns the input of one frame into calls on dialogs, panels and menus. RouteKeys goes through a
 * table of four commands in a fixed order, and a command that answers Stop ends the routing for
 * that frame. Back, Confirm, Fire and Space look first at dialogs.currentActiveDialog; with no
 * dialog open, the kind of scene decides. Delete presses and the gamepad shortcuts come last and
 * are reached only if nothing before them returned.
 */
#include "core/ui/input/KeyRouting.h"

#include "core/AppController.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/input/DialogKeys.h"
#include "engine/Services.h"
#include "levelui/endscreen/InfoPanelManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/MenuButtons.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/LoadScreenController.h"
#include "menus/story/PremenuManager.h"

namespace fennow {
namespace {

constexpr int pressesThatWipeTheSave = 20;

/// Whether the rest of this frame's input is still to be handled.
enum class Then { GoOn, Stop };

// A pre-menu scene can get both calls, the start of the next load and the skip of the story. A
// loading screen gets only the skip, and other scenes get neither.
void StartFromSplash() {
    if (HelpFunctions::IsPreMenu() && PremenuManager::Instance) PremenuManager::Instance->StartLoadNextScene();
    if (!HelpFunctions::IsPreMenu() && !HelpFunctions::IsLoadingScreen()) return;
    if (const auto story = Find<LoadScreenController>("AnimationPanel")) story->SkipStory();
}

Then Back(KeyInputManager& dialogs) {
    if (dialogs.currentActiveDialog) {
        PressBackIn(dialogs.currentActiveDialog);
    } else if (HelpFunctions::IsPlayLevel()) {
        GameButtonsPanel::Instance->Menu();
    } else if (HelpFunctions::IsPreMenu()) {
        if (PremenuManager::Instance) PremenuManager::Instance->StartLoadNextScene();
    } else if (const auto menu = MainMenuObjectHolder::InScene(); menu && menu->confirmExitPanel) {
        dialogs.ActivateDialog(menu->confirmExitPanel);
        // Stop keeps a Return or Fire1 from the same frame from acting on the panel that this
        // press has just opened.
        return Then::Stop;
    }
    return Then::GoOn;
}

Then Confirm(KeyInputManager& dialogs) {
    if (dialogs.currentActiveDialog) {
        PressConfirmIn(dialogs.currentActiveDialog);
    } else if (const Ref<Object> play = Find("PlayButton"); play && HelpFunctions::IsMenu()) {
        play->GetAbove<MenuButtons>()->PlayButton();
        return Then::Stop;
    } else {
        StartFromSplash();
    }
    return Then::GoOn;
}

Then Fire(KeyInputManager& dialogs) {
    const Ref<Object> dialog = dialogs.currentActiveDialog;
    if (!dialog)
        StartFromSplash();
    else if (dialog->Name() == "InfoPanel")
        dialog->Get<InfoPanelManager>()->NextBubble();
    return Then::GoOn;
}

Then Space(KeyInputManager& dialogs) {
    if (!dialogs.currentActiveDialog) StartFromSplash();
    return Then::GoOn;
}

void CountDeletePress() {
    int& presses = AppController::Instance->deletePlayerPrefsCount;
    // Presses 1 to 19 return here and the twentieth wipes. The count is kept in AppController and
    // no other key resets it here, so the presses need not follow one another closely.
    if (++presses < pressesThatWipeTheSave) return;
    presses = 0;
    MenuButtons::WipeSaveAndStartAfresh();
}

void RouteGamepadShortcuts(const KeyInputManager& dialogs) {
    const Ref<GameButtonsPanel> panel = GameButtonsPanel::Instance;
    // Tests the panel as well, so the dereferences to the right of each call are reached only when
    // there is one.
    const auto used = [&](std::string_view button) {
        return Controls().WasReleased(button) && panel && HelpFunctions::IsPlayLevel() && !dialogs.isDialogOpened() &&
               !AppController::Instance->gamepadButtonsBlocked;
    };
    if (used("Gamepad_Menu") && !panel->moveScrollBar) panel->Menu();
    if (used("Gamepad_B") && panel->drawerOpen && !panel->moveScrollBar) panel->Menu();
    if (used("Gamepad_X")) panel->HintButton();
    if (used("Gamepad_Y") && Find("Scope")) panel->OnButtonClickScope();
}

} // namespace

void RouteKeys(KeyInputManager& dialogs) {
    const Input& input = Controls();
    const std::pair<bool, Then (*)(KeyInputManager&)> commands[] = {
        {input.WasReleased(Key::Escape) || input.WasReleased("Gamepad_B") || input.WasReleased("Cancel"), Back},
        {input.WasReleased(Key::Return), Confirm},
        {input.WasPressed("Fire1"), Fire},
        {input.WasReleased(Key::Space), Space},
    };
    for (const auto& [given, command] : commands) {
        if (!given) continue;
        // During a prescript a given command just moves the animation on by one keypoint. The
        // return allows one such move in a frame and also skips the Delete count and the
        // shortcuts.
        if (AppController::Instance->prescriptInProgress)
            return LoadSceneAnimationController::Instance->MoveToNextKeypoint();
        if (command(dialogs) == Then::Stop) return;
    }
    if (input.WasPressed(Key::Delete)) CountDeletePress();
    RouteGamepadShortcuts(dialogs);
}

} // namespace fennow
