// The menu button, the drawer's switch and the ways out of a level.

#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "levelui/LevelExits.h"
#include "levelui/endscreen/EndScreenController.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "levelui/panel/GameButtonsScrollBar.h"

namespace fennow {
namespace {

// How long MenuOpenOrClose refuses another switch after it has accepted one.
constexpr float drawerLockSeconds = 0.5f;
constexpr float dialogFadeSeconds = 0.5f;
constexpr float skipSeconds = 1;

// Once the route has ended, only the stored finalScriptShown key sends the player to the map;
// before that, IsSkipMap decides.
bool NextLeadsToMap() {
    return HasRouteEnded() ? Prefs().HasKey(SaveKeys::finalScriptShown) : !AppController::Instance->IsSkipMap();
}

// A step without a route point counts as having no end screen.
bool CurrentStepHasEndScreen() {
    AppController& app = *AppController::Instance;
    const Route* point = app.GetRouteByStep(app.CurrentStep());
    return point != nullptr && app.ShowEndscreen(point->location);
}

} // namespace

// In a level with a pause dialog the first press opens that dialog, and only a press while it is
// shown works the drawer. Without a pause dialog each press goes to the drawer.
void GameButtonsPanel::Menu() {
    PlayClick();
    RemoveWordsHighlightingIfNeeded();
    if (pausePanel && !pausePanel->IsShown())
        KeyInputManager::Instance->ActivateDialog(pausePanel);
    else
        MenuOpenOrClose();
}

// drawerOpen flips as the move begins, so it tells where the drawer is heading, and a layout
// change in mid-slide can rely on it. A call during the lock is dropped, not queued, which holds
// for CloseMenuIfNeeded too. A drawer with an Animator moves by its triggers, any other through
// GameButtonsScrollBar.
void GameButtonsPanel::MenuOpenOrClose() {
    if (!drawer || moveScrollBar) return;
    drawerOpen = !drawerOpen;
    if (const Ref<Animator> animator = drawer->Get<Animator>()) {
        animator->SetTrigger(drawerOpen ? "menuOpen" : "menuClose");
    } else {
        drawer->Get<GameButtonsScrollBar>()->OpenOrCloseDrawer(drawerOpen);
        // A missing sprite leaves the button's present face in place.
        if (const SpritePtr& face = drawerOpen ? drawerOpenMenuSprite : drawerClosedMenuSprite)
            Get<GUIPanelResizer>()->MenuImage->Get<Image>()->sprite = face;
    }
    Start(MoveScrollBar());
}

// The lock lasts a fixed half second and does not watch whether the drawer has arrived.
Routine GameButtonsPanel::MoveScrollBar() {
    moveScrollBar = true;
    co_await Seconds(drawerLockSeconds);
    moveScrollBar = false;
}

void GameButtonsPanel::CloseMenuIfNeeded() {
    if (drawerOpen) MenuOpenOrClose();
}

void GameButtonsPanel::OpenPanel(const Ref<Object>& panel) {
    PlayClick();
    KeyInputManager::Instance->CloseActiveDialog(true);
    KeyInputManager::Instance->ActivateDialog(panel);
}

void GameButtonsPanel::ClosePanel(const Ref<Object>& panel) {
    KeyInputManager::Instance->DeactivateDialog(panel, false);
}

// The dialog is taken by value, so the coroutine holds its own handle across the wait; a reference
// parameter could dangle by then.
Routine GameButtonsPanel::CloseDialog(Ref<Object> dialog) {
    co_await Seconds(dialogFadeSeconds);
    dialog->Hide();
}

void GameButtonsPanel::OpenMainMenu() {
    PlayClick();
    AppController::Instance->MoveToLevel(menuSceneIndex);
}

void GameButtonsPanel::MenuButtonClickAfterLevelEnd() {
    PlayClick();
    VraUtils::VraDebugOut("GameButtonsPanel : MenuButtonClickAfterLevelEnd");
    LogEvent("LoadMenuAfterEndLevel");
    AppController::Instance->MoveToLevel(menuSceneIndex, true);
}

// While a loot box reveal is pending, the press is only remembered in delayReplay and nothing is
// loaded. Otherwise a level with modes offers the choice of mode, and the rest reload the scene
// through InvokeReplay.
void GameButtonsPanel::Replay() {
    VraUtils::VraDebugOut("GameButtonsPanel : Replay");
    delayReplay = EndScreenController::IsRevealPending();
    if (!delayReplay && modePanel && GameSettings::haveModes)
        return ChooseModeInLevel(HelpFunctions::GetSceneName(), AppController::Instance->gameType);
    PlayClick();
    if (!delayReplay) InvokeReplay();
}

// Does nothing while a scene is loading, so a replay is not logged or requested on top of that
// load.
void GameButtonsPanel::InvokeReplay() {
    if (AppController::Instance->loadSceneInProgress) return;
    LogReplay(HelpFunctions::GetSceneName(), "WinScreen Replay");
    AppController::Instance->MoveToLevel(HelpFunctions::GetSceneIndex(), true);
}

void GameButtonsPanel::Next() {
    PlayClick();
    VraUtils::VraDebugOut("GameButtonsPanel : Next");
    delayNext = EndScreenController::IsRevealPending();
    if (!delayNext) InvokeNext();
}

// The map is considered first, then the next location on the route. An empty or already paid
// location is simply loaded; an unpaid one is marked as paid here when the current step has an end
// screen.
void GameButtonsPanel::InvokeNext() {
    AppController& app = *AppController::Instance;
    if (app.loadSceneInProgress) return;
    if (NextLeadsToMap()) {
        LogEvent("LoadMenu");
        return app.MoveToLevel(menuSceneIndex, true);
    }

    const std::string location = app.GetLocationOnRoute();
    if (location.empty() || HelpFunctions::IsLocationPaid(location)) {
        LogEvent("LoadNextLevel");
    } else if (payForLocation) {
        return;
    } else if (CurrentStepHasEndScreen()) {
        LogEvent("LoadNextLevel");
        HelpFunctions::MarkLocationPaid(location);
        payForLocation = true;
    }
    // From scene 7 this asks for scene 8 and passes the route's location along, which may be
    // empty.
    app.MoveToLevel(HelpFunctions::GetSceneIndex() + 1, true, location);
}

// The exchange sets the flag and returns its old value: the first call sees false and goes on, a
// second sees true and stops. Nothing in this class clears the flag, so a panel begins one skip at
// most. Menu, dialog and highlighting are put away before the screen is locked.
bool GameButtonsPanel::BeginSkipping() {
    if (std::exchange(skipping, true)) return false;
    PlayClick();
    CloseMenuIfNeeded();
    LogEvent("UseTimeJump");
    if (pausePanel && pausePanel->IsShown()) ClosePanel(pausePanel);
    RemoveWordsHighlightingIfNeeded();
    HelpFunctions::LockScreen(true);
    HelpFunctions::IgnoreClicking(true);
    OpenNextRouteLocation();
    return true;
}

// Stars are set to 0 and SetCurrentStep is called only when the scene on show is the route's
// current location. Skipping a level that is being replayed therefore leaves the route where it
// was.
void GameButtonsPanel::Skip() {
    if (!BeginSkipping()) return;
    AppController& app = *AppController::Instance;
    const std::string here = HelpFunctions::GetSceneName();
    if (app.hasRoute && !HasRouteEnded() && app.GetLocationOnRoute(true) == here) {
        HelpFunctions::SetStarsForLevel(here, 0);
        app.SetCurrentStep();
    }
    ReportSceneCompleted();
    CallLater(skipSeconds, LeaveSkippedLevel);
}

} // namespace fennow
