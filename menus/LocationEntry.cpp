/*
 * Decides how a location may be entered by reading AppController's route and the saved preferences
 * afresh at each call, and opens the menu scene's mode panel.
 */
#include "menus/LocationEntry.h"

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "engine/Services.h"
#include "menus/ChooseModePanel.h"
#include "menus/MainMenuObjectHolder.h"

namespace fennow {

const Route* RunningRoutePoint() {
    AppController& app = *AppController::Instance;
    return app.hasRoute && app.CurrentStep() != routeEnded ? app.GetRouteByStep(app.CurrentStep()) : nullptr;
}

bool OffersModeChoice(const std::string& location) {
    AppController& app = *AppController::Instance;
    // At step 0 the choice needs a saved "FindGame" key for this very location; at any other step
    // the key no longer matters, but ShowEndscreen must agree in both cases.
    return (app.CurrentStepIndex() != 0 || Prefs().HasKey("FindGame" + location)) && app.ShowEndscreen(location);
}

void OpenMenuModePanel(const std::string& location) {
    const auto panel = MainMenuObjectHolder::InScene()->modePanel->Get<ChooseModePanel>();
    panel->OpenPanelForLocation(location, GameType::FindObject);
}

bool IsRouteStartUnpaid() {
    const AppController& app = *AppController::Instance;
    return app.hasRoute && !HelpFunctions::IsLocationPaid(app.route.at(0).location);
}

bool NeedsPaying(const std::string& location) {
    return !HelpFunctions::IsLocationPaid(location) && AppController::Instance->ShowEndscreen(location);
}

} // namespace fennow
