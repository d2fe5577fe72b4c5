// The routine that carries out a move to another scene.

#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/controller/Navigation.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/packs/LoadingSceneTransition.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using namespace HelpFunctions;

/// Lets the busy indicator and the click get out before the load begins.
constexpr float pauseBeforeLoad = 0.1f;
/// Reading bundles would make the menu stutter while it builds itself.
constexpr float packsPauseAfterMenu = 0.5f;

void ShowActivityIndicator(bool shown) {
    Ref<Object> indicator;
    if (GameButtonsPanel::Instance)
        indicator = GameButtonsPanel::Instance->activityIndicator;
    else if (const auto menu = MainMenuObjectHolder::InScene())
        indicator = menu->activityIndicator;
    if (indicator) indicator->SetShown(shown);
}

/// Whether the load screen has a story to tell before this location. After the route's end it knows only the final one.
bool HasStoryBefore(Navigation& navigation, int sceneIndex) {
    if (!GameSettings::showPrescriptBeforeScene || navigation.CurrentStep() == routeEnded) return false;
    const std::string name = GetSceneName(sceneIndex);
    if (navigation.LocationElement(name).Has("script")) return true;
    if (CheckForExist(fmt::format("Images/{}/{}_start", Navigation::GetFolderNameForLevel(name), name))) return true;

    const XmlElement level = LoadLevelXml(name);
    const XmlElement scene = level.First("scene");
    if (scene.Has("pre_script")) return true;
    return navigation.CheckOnRoute() ? scene.Has("pre_script_" + navigation.CurrentStep())
                                     : level.First("pre_script").Has("path");
}

} // namespace

bool Navigation::IsFinalStoryDue(int levelNum) {
    if (Prefs().HasKey(SaveKeys::finalScriptShown) || !CheckForExist("Images/Map/FinalScript")) return false;
    if (hasRoute) return CurrentStep() == routeEnded && GetBoolConfig(TAGsManager::showFinalScript);
    const bool inLastLocation = GetSceneIndex() + 2 == GetSceneCountInGame();
    return inLastLocation && levelNum != GetSceneIndex();
}

bool Navigation::LeadsToFinalStory(int levelNum) {
    return levelNum != menuSceneIndex && levelNum != GetSceneCountInGame() && IsFinalStoryDue(levelNum);
}

Routine Navigation::SafeApplicationLoadLevel(int levelNum) {
    ShowActivityIndicator(true);
    co_await Seconds(pauseBeforeLoad);
    const std::string name = GetLevelNameByIndex(levelNum - firstLocationSceneIndex);
    VraUtils::VraDebugWarning(fmt::format("AppCtrl: LoadLevel: {} scene:{}", levelNum, name));

    if (levelNum == menuSceneIndex || levelNum == GetSceneCountInGame()) {
        Start(LoadMenu());
    } else if (LeadsToFinalStory(levelNum)) {
        SetLastPlayedLevel(levelNum);
        Start(LoadScene(GetSceneIndex(loadScreenSceneName)));
    } else if (name.empty()) {
        Start(LoadScene(levelNum));
    } else {
        Start(LoadLocation(levelNum));
    }
}

Routine Navigation::LoadScene(int sceneIndex) {
    const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneIndex);
    co_await Answered(load);
    loadSceneInProgress = false;
    if (!load->Error().empty()) StayInScene();
}

Routine Navigation::LoadMenu() {
    const Ref<LoadingSceneTransition> packs = LoadingSceneTransition::Instance;
    if (packs) {
        packs->AbandonScene();
        packs->PauseCoroutines(true);
        co_await NextFrame();
    }
    showLoadscreen = false;
    const RoutineHandle load = Start(LoadScene(menuSceneIndex));
    co_await Finished(load);
    if (packs) packs->CallLater(packsPauseAfterMenu, [packs] { packs->PauseCoroutines(false); });
}

// A load screen that stands before the location loads it in its turn, once its story has ended.
Routine Navigation::LoadLocation(int sceneIndex) {
    const Ref<LoadingSceneTransition> packs = LoadingSceneTransition::Instance;
    if (!IsLoadingScreen() && (GameSettings::useLoadingScreen || HasStoryBefore(*this, sceneIndex))) {
        showLoadscreen = GameSettings::useLoadingScreen;
        const RoutineHandle load = Start(LoadScene(GetSceneIndex(loadScreenSceneName)));
        co_await Finished(load);
        // Only now, because the old scene would have taken the loader's dialog with it.
        if (packs && IsLoadingScreen() && !GameSettings::showPrescriptBeforeScene)
            packs->PrepareSceneAssets(sceneIndex);
    } else if (packs) {
        packs->PrepareSceneAssets(sceneIndex);
        packs->LoadNextScene();
        loadSceneInProgress = false;
    } else {
        Start(LoadScene(sceneIndex));
    }
}

void Navigation::BreakLoadingLevel() {
    StopRoutines();
    loadSceneInProgress = false;
    StayInScene();
}

void Navigation::StayInScene() const {
    ShowActivityIndicator(false);
    SwitchMusic(Scenes().Active().index);
}

} // namespace fennow
