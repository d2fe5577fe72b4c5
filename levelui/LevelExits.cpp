/*
 * Common steps for leaving a level: they read the route and the current step from AppController,
 * report to the rules, and move on to the next scene, the menu or the mode panel.
 */
#include "levelui/LevelExits.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/ChooseModePanel.h"

namespace fennow {

bool HasRouteEnded() {
    return AppController::Instance->CurrentStep() == routeEnded;
}

void ReportSceneCompleted() {
    // An exception derived from std::exception ends here, so the caller's next steps still run.
    try {
        GamePlayManager::Report(Rule::EventType::ET_didSceneCompleted);
    } catch (const std::exception&) {
        VraUtils::VraDebugError("didSceneCompleted event failed");
    }
}

void OpenNextRouteLocation() {
    AppController& app = *AppController::Instance;
    const int next = app.CurrentStepIndex() + 1;
    // At the last step there is nothing to open: in a route of five, index 4 gives 5, which is not
    // below 5.
    if (next < std::ssize(app.route))
        HelpFunctions::MarkLocationPaid(app.route.at(static_cast<std::size_t>(next)).location);
}

void LeaveSkippedLevel() {
    AppController& app = *AppController::Instance;
    if (app.IsSkipMap() || HasRouteEnded())
        app.MoveToLevel(HelpFunctions::GetSceneIndex() + 1, false, app.GetLocationOnRoute(), true);
    else
        app.MoveToLevel(menuSceneIndex);
}

void LogReplay(const std::string& location, const std::string& from) {
    LogEvent("ReplayLevel",
             {{"LevelName", location}, {"LevelIndex", HelpFunctions::GetLocationIndex(location)}, {"From", from}});
}

void ChooseModeInLevel(const std::string& location, GameType preselected) {
    const Ref<ChooseModePanel> modePanel = GameButtonsPanel::Instance->modePanel->Get<ChooseModePanel>();
    // The end screen is optional; one that is found is closed before the panel opens.
    if (const Ref<Object> endScreen = Find("EndScreen")) KeyInputManager::Instance->DeactivateDialog(endScreen, false);
    modePanel->OpenPanelForLocation(location, preselected);
}

} // namespace fennow
