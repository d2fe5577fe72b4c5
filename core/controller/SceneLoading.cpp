// The routine that carries out a move to another scene.

#include "core/VraUtils.h"
#include "core/controller/Navigation.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "menus/MainMenuObjectHolder.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using namespace HelpFunctions;

/// Lets the busy indicator and the click get out before the load begins.
constexpr float pauseBeforeLoad = 0.1f;

void ShowActivityIndicator(bool shown) {
    Ref<Object> indicator;
    if (GameButtonsPanel::Instance) indicator = GameButtonsPanel::Instance->activityIndicator;
    else if (const auto menu = Find<MainMenuObjectHolder>("DialogCanvas"))
        indicator = menu->activityIndicator;
    if (indicator) indicator->SetShown(shown);
}

} // namespace

bool Navigation::IsFinalStoryDue(int levelNum) {
    if (Prefs().HasKey("finalScriptShown") || !CheckForExist("Images/Map/FinalScript")) return false;
    if (hasRoute) return CurrentStep() == routeEnded && GetBoolConfig(TAGsManager::showFinalScript);
    const bool inLastLocation = GetSceneIndex() + 2 == GetSceneCountInGame();
    return inLastLocation && levelNum != GetSceneIndex();
}

Routine Navigation::SafeApplicationLoadLevel(int levelNum) {
    ShowActivityIndicator(true);
    co_await Seconds(pauseBeforeLoad);
    const std::string name = GetLevelNameByIndex(levelNum - firstLocationSceneIndex);
    VraUtils::VraDebugWarning(fmt::format("AppCtrl: LoadLevel: {} scene:{}", levelNum, name));

    std::shared_ptr<SceneLoad> load;
    if (levelNum == menuSceneIndex || levelNum == GetSceneCountInGame()) {
        load = Scenes().Load(menuSceneName);
    } else if (IsFinalStoryDue(levelNum)) {
        SetLastPlayedLevel(levelNum);
        load = Scenes().Load(loadScreenSceneName);
    } else {
        load = Scenes().Load(levelNum);
    }
    co_await Answered(load);
    loadSceneInProgress = false;
    if (!load->Error().empty()) StayInScene();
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
