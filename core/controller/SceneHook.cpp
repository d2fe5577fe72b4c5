// What the application controller does whenever a scene has arrived.

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Counts.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "menus/map/CoverFlowScroll.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

using namespace HelpFunctions;

void LogLevelStart(AppController& app, const std::string& sceneName, int sceneIndex) {
    const bool onRoute = app.hasRoute && app.CurrentStep() != routeEnded;
    LogEvent(onRoute ? "EventLevelStart" : "EventLevelStartAfterRouteEnded",
             {{"LevelName", onRoute ? sceneName + " #" + app.CurrentStep() : sceneName},
              {"LevelIndex", sceneIndex},
              {"PassCount", GetPassCountForLevel(sceneName)}});
}

void EnterMenu(AppController& app) {
    app.forceLoadMap = false;
    const Ref<CoverFlowScroll> carousel = Find<CoverFlowScroll>("MapScrollPanel/SelectLevelScrollView");
    if (!carousel) return;
    // The carousel opens on the location played last, or on the first after the last location; a damaged save may hold
    // any number, and one that names no location opens it on the first too.
    const int lastLocation = Stepped(app.LastPlayedGameLevel(), -firstLocationSceneIndex);
    const bool goesOn = lastLocation >= 0 && lastLocation < GetLocationCountInGame() - 1;
    carousel->GoToButton(goesOn ? lastLocation : 0);
}

void EnterLevel(AppController& app, int sceneIndex) {
    app.firstOpenMenu = false;
    app.showLoadscreen = false;
    app.SetLastPlayedLevel(sceneIndex);
    app.SetLastPlayedGameLevel(sceneIndex);
    app.SetMaxPlayedLevel(sceneIndex);
    if (app.ShowEndscreen(GetSceneName())) app.SetScenesPlayedFromLastAD(Stepped(app.ScenesPlayedFromLastAD()));
    if (GameSettings::showPrescriptBeforeScene) SetPrescriptEnd();
}

void StartRules(AppController& app, const Scene& scene) {
    const Ref<GamePlayManager> rules = GamePlayManager::Instance;
    if (!rules) return;
    if (const auto folder = LoadLevelXml(scene.name).First("scene").Attribute("name"))
        rules->LoadRulesForScene(scene.name, *folder);
    if (IsPreMenu()) return;

    app.gamepadButtonsBlocked = false;
    for (const Rule::EventType event : {Rule::ET_didSceneLoad, Rule::ET_beforeSceneShow})
        if (rules->RiseEvent(event, scene)) CancelStandardLogic(true);
}

/// Each of the zoom tutorial's two stages is shown once, in a scene of its own. The panel records its stage when it
/// opens, so that a player who leaves before then still meets it.
void HideSeenZoomTutorial(int sceneIndex) {
    const Ref<Object> panel = Find("ZoomInfoPanel");
    if (!panel) return;
    const bool seen =
        sceneIndex == GameSettings::firstTutorialLevel
            ? Prefs().HasKey(SaveKeys::zoomTutorialStage)
            : sceneIndex == GameSettings::secondTutorialLevel && Prefs().GetInt(SaveKeys::zoomTutorialStage) == 2;
    if (seen) panel->Hide();
}

} // namespace

void AppController::LeaveOnArrival() {
    // The scene was asked for before the save was wiped: nothing of it is recorded, and its rules do not start.
    if (GamePlayManager::Instance) GamePlayManager::Instance->ClearSceneData();
    Start(StartAfreshOnceLoaded());
}

Routine AppController::StartAfreshOnceLoaded() {
    while (loadSceneInProgress) co_await NextFrame();
    // What the scene has written while it set itself up goes the way of the rest.
    Prefs().DeleteAll();
    ResetProgress();
    StartAfresh();
}

void AppController::OnSceneWasLoaded(const Scene& scene) {
    const int sceneIndex = GetSceneIndex();
    VraUtils::VraDebugWarning("AppCtrl: SceneLoaded: " + std::to_string(sceneIndex));
    LogLevelStart(*this, scene.name, sceneIndex);

    trickCounter = 0;
    if (KeyInputManager::Instance) KeyInputManager::Instance->ClearActiveDialogs();
    if (std::exchange(startAfreshOnArrival, false)) return LeaveOnArrival();
    if (!IsPreMenu()) openAllLevels = ShouldOpenAllLevels();
    if (IsMenu()) EnterMenu(*this);
    if (IsPlayLevel()) EnterLevel(*this, sceneIndex);

    VraUtils::VraDebugOut("AppCtrl: no ADs need to load");
    if (adsManager) adsManager->CleanUpBanner(false);
    CleanScore();
    StartRules(*this, scene);
    HideSeenZoomTutorial(sceneIndex);
    Prefs().Save();
}

} // namespace fennow
