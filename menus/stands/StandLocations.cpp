/*
 * Checks whether a stand's location may be played and takes the player there. AnswerTap comes
 * first, and its false ends the tap. After it a time limit may be left in the preferences, and
 * then either a mode panel opens or the level loads directly.
 */
#include "menus/stands/StandLocations.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "levelui/LevelExits.h"
#include "levelui/endscreen/EndScreenController.h"
#include "menus/LocationEntry.h"
#include "menus/MainMenuObjectHolder.h"

namespace fennow::Stands {
namespace {

/// The location is the one being played, and the route is at it or has only just left it.
bool IsReplayOnRoute(const std::string& location) {
    AppController& app = *AppController::Instance;
    if (location != HelpFunctions::GetSceneName()) return false;
    const auto step = static_cast<std::size_t>(app.CurrentStepIndex());
    // The test for 0 keeps step - 1 from wrapping round. At step 3, entries 2 and 3 are compared;
    // at() throws past the end, so LoadDirectly asks HasRouteEnded first.
    return step == 0 || app.route.at(step - 1).location == location || app.route.at(step).location == location;
}

} // namespace

bool IsReached(const std::string& location) {
    AppController& app = *AppController::Instance;
    // Without a route, scenes open by index: with 5 as the highest played, 5 is reached and 6 is
    // not.
    return app.hasRoute ? app.IsLocationOpened(location)
                        : HelpFunctions::GetSceneIndex(location) <= app.MaxPlayedLevel();
}

bool AnswerTap(const std::string& location, bool locked) {
    PlayClick();
    // While a reveal is pending and the end screen is the active dialog, a tap gets its click but
    // no message.
    if (EndScreenController::IsRevealPending() && Find("EndScreen") == KeyInputManager::Instance->currentActiveDialog)
        return false;
    if (!locked && AppController::Instance->LevelAvailableByStars(location)) return true;
    VraUtils::VraDebugOut("SelectLevel : not enought stars");
    AppController::Instance->DisplayDialog("level_locked", "");
    return false;
}

void OpenModePanel(const std::string& location) {
    if (HelpFunctions::IsPlayLevel()) return ChooseModeInLevel(location, GameType::FindObject);
    KeyInputManager::Instance->DeactivateDialog(MainMenuObjectHolder::InScene()->standPanel, false);
    OpenMenuModePanel(location);
}

void HandOnTimeLimit(int seconds) {
    Prefs().SetInt("timer", seconds);
}

void LoadDirectly(const std::string& location) {
    AppController& app = *AppController::Instance;
    if (app.loadSceneInProgress) return;
    // A location not yet paid is just marked as paid; the log entry and the forced map concern
    // replays only.
    if (HelpFunctions::IsLocationPaid(location)) {
        if (app.GetLocationOnRoute() != location)
            LogReplay(location, HelpFunctions::IsMenu() ? "Map Stand" : "WinScreen Stand");
        if (app.hasRoute && !HasRouteEnded() && !IsReplayOnRoute(location)) app.forceLoadMap = true;
    } else {
        HelpFunctions::MarkLocationPaid(location);
    }
    app.MoveToLevel(HelpFunctions::GetSceneIndex(location), true, location);
}

} // namespace fennow::Stands
