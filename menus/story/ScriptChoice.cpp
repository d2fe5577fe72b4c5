/*
 * Finds the script of the story that suits the current scene and leaves its path in filepath. The
 * map goes by the current route step, the pre-menu by whether its one-time script has been used,
 * and the load screen and the levels by the location concerned. For a location the search moves
 * from its own entry to the level file, which stays in xmlDocScene and later supplies script
 * variables too. An empty path means that there is no story, while a false result, which only the
 * map can give, means that the story has to wait.
 */
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "menus/LocationEntry.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/story/SetupLoadscreenSceneManager.h"

namespace fennow {
namespace {

constexpr const char* firstStartScript = "Images/Map/StartScript_onetime";
constexpr const char* startScript = "Images/Map/StartScript";
constexpr const char* finalScript = "Images/Map/FinalScript";
constexpr const char* loadingScript = "Images/Map/LoadingScript";
constexpr const char* firstStartKey = "FirstLaunchLoadscreen";

/// Empty when none of them exists.
std::string FirstExisting(std::initializer_list<std::string> paths) {
    // The order of the paths is their order of preference, as the search stops at the first hit.
    const auto found = std::ranges::find_if(paths, HelpFunctions::CheckForExist);
    return found == paths.end() ? "" : *found;
}

std::string TakeStartScript() {
    // Only the presence of the key counts, not its value. It is written when the one-time script
    // is handed out, so a start without that script does not use up the chance.
    if (Prefs().HasKey(firstStartKey) || !HelpFunctions::CheckForExist(firstStartScript)) return startScript;
    Prefs().SetString(firstStartKey, "false");
    return firstStartScript;
}

std::string TakeFinalScript() {
    // Choosing the script already marks the end as told, and LoadScreenLeadsOn reads this mark the
    // next time.
    Prefs().SetInt(SaveKeys::finalScriptShown, 1);
    return finalScript;
}

/// Whether the load screen stands before a level, as opposed to telling the end of the story.
bool LoadScreenLeadsOn() {
    AppController& app = *AppController::Instance;
    const bool routeOver = app.CurrentStep() == routeEnded;
    const bool endTold = Prefs().GetInt(SaveKeys::finalScriptShown) == 1;
    // The same progress can give different answers: with the route over and the end told, the load
    // screen leads on if showLoadscreen is set, but not if there is merely a route. With neither,
    // the scene index decides: of 10 scenes, index 8 leads on and index 9 does not.
    if (app.showLoadscreen) return !routeOver || endTold;
    if (app.hasRoute) return !routeOver && !endTold;
    return app.LevelToLoad() + 1 < HelpFunctions::GetSceneCountInGame();
}

std::string ScriptWhileLoading(const XmlElement& scene) {
    const auto script = scene.Attribute("loadscreen_script");
    if (!script) return loadingScript;
    // A script given as "Map/Intro" becomes "Images/Map/Intro", while one that already contains
    // "Images/" is taken as it stands.
    return Contains(*script, "Images/") ? *script : "Images/" + *script;
}

} // namespace

bool SetupLoadscreenSceneManager::ChooseScript() {
    if (HelpFunctions::IsMenu()) return ChooseMapScript();
    if (HelpFunctions::IsPreMenu())
        filepath = TakeStartScript();
    else if (HelpFunctions::IsLoadingScreen())
        filepath = LoadScreenLeadsOn() ? GetFilepathPrescriptInScene() : TakeFinalScript();
    else if (HelpFunctions::IsPlayLevel() && GameSettings::showPrescriptOnScene)
        filepath = GetFilepathPrescriptInScene();
    // If no case applies, as in a level with showPrescriptOnScene off, filepath stays empty and
    // the game goes on without a story.
    return true;
}

bool SetupLoadscreenSceneManager::ChooseMapScript() {
    AppController& app = *AppController::Instance;
    const Route* point = RunningRoutePoint();
    // True with an empty filepath means that there is nothing to show, which is not the same as
    // having to wait.
    if (!point || Prefs().HasKey(MapScriptKey()) || !app.LevelAvailableByStars(point->location)) return true;
    filepath = GetFilepathPrescriptInMap();
    if (app.IsSkipMap()) return true;
    // The path found is already in filepath, so the next call of SetupLoadscreen uses it without
    // choosing again.
    if (MainMenuObjectHolder::IsTitleDue()) return false;
    const auto holder = MainMenuObjectHolder::InScene();
    if (!filepath.empty() && holder && holder->menuPanel) holder->menuPanel->Hide();
    return true;
}

std::string SetupLoadscreenSceneManager::MapScriptKey() {
    return "ShowOnMapPrescript_" + AppController::Instance->CurrentStep();
}

std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInMap() {
    const Route* point = RunningRoutePoint();
    if (!point || point->message.empty()) return "";
    const std::string& message = point->message;
    const std::string path =
        FirstExisting({"Images/" + message, "Images/RouteScripts/" + message, "Images/Map/RouteScripts/" + message});
    // If the message is found in none of the three folders, it is itself taken as the path.
    return path.empty() ? message : path;
}

std::string SetupLoadscreenSceneManager::GetFilepathPrescriptInScene() {
    const AppController& app = *AppController::Instance;
    const int sceneIndex = HelpFunctions::IsPlayLevel() ? HelpFunctions::GetSceneIndex() : app.LevelToLoad();
    if (app.showLoadscreen && sceneIndex == menuSceneIndex) return loadingScript;
    try {
        // The first location has index 0 here. A scene before it gives a negative difference,
        // which turns into a huge unsigned number, so at() throws and the result is an empty path.
        return ScriptOfLocation(app.Locations().at(static_cast<std::size_t>(sceneIndex - firstLocationSceneIndex)));
    } catch (const std::exception&) {
        VraUtils::VraDebugError("NullRef GetFilepathPrescriptInScene");
        return "";
    }
}

std::string SetupLoadscreenSceneManager::ScriptOfLocation(const XmlElement& location) {
    const std::string name = location.AttributeOr("name");
    // Has to be set before ScriptOfLevelFile runs, which puts it in front of plain script names.
    folderName = AppController::GetFolderNameForLevel(name) + "/";
    std::string candidate;
    if (!AppController::Instance->showLoadscreen) {
        const auto named = location.Attribute("script");
        const std::string shared = named ? FirstExisting({"Images/Map/Scripts/" + *named, *named}) : "";
        if (!shared.empty()) return shared;
        // A location "cave" without a "script" attribute looks for "cave_start" in its level
        // folder; with the attribute "intro" it looks there for "intro", once the shared places
        // have failed.
        candidate = "Images/" + folderName + named.value_or(name + "_start");
    }
    // Read even for a script that is already found, whose variables it may hold.
    xmlDocScene = HelpFunctions::LoadXml("Levels/" + name);
    if (HelpFunctions::CheckForExist(candidate) || !HelpFunctions::CheckForExist("Levels/" + name)) return candidate;
    return ScriptOfLevelFile();
}

std::string SetupLoadscreenSceneManager::ScriptOfLevelFile() const {
    AppController& app = *AppController::Instance;
    const XmlElement scene = xmlDocScene.First("scene");
    // The exception ends in GetFilepathPrescriptInScene, which turns it into an empty path.
    if (!scene) throw std::runtime_error("the level file has no scene");
    if (app.showLoadscreen) return ScriptWhileLoading(scene);

    std::optional<std::string> script = scene.Attribute("pre_script");
    if (app.CheckOnRoute()) {
        // On a route, a script for the current step takes precedence over the general one. The
        // separate "pre_script" element is consulted only off the route, and only when the
        // attribute is absent.
        if (auto forStep = scene.Attribute("pre_script_" + app.CurrentStep())) script = forStep;
    } else if (!script) {
        script = xmlDocScene.First("pre_script").Attribute("path");
    }
    // With the folder "cave/", the name "intro" becomes "Images/cave/intro", while "common/intro"
    // has a folder of its own and becomes "Images/common/intro".
    if (script) return "Images/" + (Contains(*script, "/") ? "" : folderName) + *script;
    EndPrescript();
    return "";
}

std::string SetupLoadscreenSceneManager::GetScriptVar(const std::string& name) const {
    const XmlElement own = xmlDocScene.First("vars");
    // The two sources are not merged: if the level file has "vars", a name missing there is not
    // looked up in the game map.
    return (own ? own : AppController::Instance->xmlGamemap.First("vars")).AttributeOr(name);
}

} // namespace fennow
