/*
 * Translates between scene names, scene indices and location indices, and tells what kind of scene
 * is active. The fixed scenes are matched by name or number first; whatever remains is looked up
 * as a location in AppController's game map, shifted by firstLocationSceneIndex.
 */
#include "core/helpers/Scenes.h"

#include "core/AppController.h"
#include "engine/Services.h"

namespace fennow::HelpFunctions {
namespace {

// The load screen follows the last location, so its index moves with the game map: ten locations
// and three other scenes put it at 12.
int LoadScreenIndex() {
    return GetSceneCountInGame() - 1;
}

} // namespace

std::string GetSceneName(int sceneIndex) {
    if (sceneIndex == menuSceneIndex) return menuSceneName;
    if (sceneIndex == preMenuSceneIndex) return preMenuSceneName;
    if (sceneIndex == -1) return Scenes().Active().name;
    // Must be tested before the lookup below, which treats any remaining index as a location.
    if (sceneIndex == LoadScreenIndex()) return loadScreenSceneName;
    return AppController::Instance->GetLevelNameByIndex(sceneIndex - firstLocationSceneIndex);
}

int GetSceneIndex(const std::string& sceneName) {
    const std::string& name = sceneName.empty() ? Scenes().Active().name : sceneName;
    if (name == preMenuSceneName) return preMenuSceneIndex;
    if (name == menuSceneName) return menuSceneIndex;
    if (name == loadScreenSceneName) return LoadScreenIndex();
    return GetLocationIndex(name) + firstLocationSceneIndex;
}

int GetLocationIndex(const std::string& sceneName) {
    const std::string& name = sceneName.empty() ? Scenes().Active().name : sceneName;
    // The fixed scenes get their own value, distinct from the -1 returned while there is no
    // AppController.
    if (name == preMenuSceneName || name == menuSceneName || name == loadScreenSceneName) return noLocationIndex;
    return AppController::Instance ? AppController::Instance->GetIndexByLevelName(name) : -1;
}

int GetSceneCountInGame() {
    return GetLocationCountInGame() + GameSettings::nonplayScenesCount;
}

int GetLocationCountInGame() {
    return AppController::Instance ? static_cast<int>(AppController::Instance->Locations().size()) : 0;
}

bool IsPreMenu() {
    return Scenes().Active().name == preMenuSceneName;
}

bool IsMenu() {
    return Scenes().Active().name == menuSceneName;
}

bool IsPlayLevel() {
    const int index = Scenes().Active().index;
    // The range excludes the load screen, which directly follows the last location.
    return index >= firstLocationSceneIndex && index < LoadScreenIndex();
}

bool IsLoadingScreen() {
    return Scenes().Active().name == loadScreenSceneName;
}

} // namespace fennow::HelpFunctions
