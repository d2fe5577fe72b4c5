// How the loader takes one scene from its pack to the screen.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Device.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Log.h"
#include "menus/packs/LoadingSceneTransition.h"
#include "menus/story/LoadSceneAnimationController.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using namespace HelpFunctions;
using namespace VraUtils;

constexpr float pauseAfterConnecting = 2;
constexpr float pauseAfterDownload = 1;
constexpr float pauseBeforeRetry = 1;
constexpr float pauseBeforeGivingUp = 5;
/// The progress of a scene that is read and waits for its turn.
constexpr float readProgress = 0.9f;

// Moves no bar unless the load screen is in use, is the scene on show and showLoadscreen is still
// set.
void ShowProgress(float progress) {
    if (!GameSettings::useLoadingScreen || !IsLoadingScreen() || !AppController::Instance->showLoadscreen) return;
    if (LoadSceneAnimationController::Instance) LoadSceneAnimationController::Instance->UpdateProgressBar(progress);
}

/// The scenes that a bundle holds, by their paths inside it.
std::vector<std::string> ScenePaths(const Bundle& bundle) {
    std::vector<std::string> paths;
    std::ranges::copy_if(bundle.Names(), std::back_inserter(paths),
                         [](const std::string& name) { return name.starts_with("Scenes/"); });
    return paths;
}

void ShowActiveScenesInfo() {
    VraDebugOut("ActiveScene = " + GetSceneName());
    VraDebugOut("Loaded scenes list:");
    VraDebugOut("1) " + GetSceneName());
}

} // namespace

// A request made while another runs is dropped, even for a different scene. Asking again for the
// scene last prepared keeps its assets and skips the asset run; a different scene clears them
// first and loads its own. The comparison has to come before sceneToLoad is overwritten.
void LoadingSceneTransition::PrepareSceneAssets(int sceneIndex) {
    if (loadingSceneInProgress) return;
    loadingSceneInProgress = true;
    const bool sameScene = GetSceneName(sceneIndex) == sceneToLoad;
    if (!sameScene) gameAssetManager->ClearObjectAsset();
    sceneToLoad = GetSceneName(sceneIndex);
    sceneRoutine = Start(LoadSceneAssync(sameScene), Errors::KeepQuiet);
}

// If a preparation is running, the call inside returns at once and the flag merely releases that
// scene; otherwise the call starts one. ActivateWhenReady polls the flag, so it may be set before
// or after the scene has been read.
void LoadingSceneTransition::LoadNextScene() {
    PrepareSceneAssets(AppController::Instance->LevelToLoad());
    readyToLoadScene = true;
}

// The step is a routine of its own and is stopped by its own handle. The flags are reset here
// because the stopped routines no longer reach the lines that do it; a loadingSceneInProgress left
// true would block PrepareSceneAssets.
void LoadingSceneTransition::AbandonScene() {
    sceneRoutine.Stop();
    sceneStep.Stop();
    readyToLoadScene = false;
    loadingSceneInProgress = false;
    CloseDialog();
}

void LoadingSceneTransition::StopLoadingScene() {
    VraDebugWarning("StopLoadingScene");
    AbandonScene();
    AppController::Instance->BreakLoadingLevel();
    if (IsLoadingScreen() || IsPreMenu()) AppController::Instance->MoveToLevel(menuSceneIndex, false, "", true);
}

std::string LoadingSceneTransition::PackOfScene() const {
    return gameAssetManager->PackOfFolder(AppController::GetFolderNameForLevel(sceneToLoad));
}

// A scene whose folder belongs to no pack is not held up.
bool LoadingSceneTransition::IsPackMissing() const {
    return !PackOfScene().empty() && !gameAssetManager->GetAssetBundleForName(PackOfScene());
}

bool LoadingSceneTransition::NeedsConsent() const {
    return !downloadOnDemandAssetPackage && gameAssetManager->IsOnDemand(PackOfScene());
}

// A match among the on-demand scenes wins over one that came with the installation. The scene itself is read by its
// name through the registered bundles; the path tells the log where it was found.
std::string LoadingSceneTransition::FindScenePath() const {
    std::string found;
    for (const char* bundleName : {scenesBundle, onDemandScenesBundle}) {
        const GameAssetManager::BundlePtr bundle = gameAssetManager->GetAssetBundleForName(bundleName);
        if (!bundle) continue;
        for (const std::string& path : ScenePaths(*bundle)) {
            LogInfo(path);
            if (FileStem(path) != sceneToLoad) continue;
            found = path;
            // Leaves only the inner loop, so the on-demand bundle, listed last, can still
            // overwrite a match from the first.
            break;
        }
    }
    return found;
}

// LOADING_ERROR does not end this wait: the scene stays held until the state becomes complete or
// the routine is stopped.
Wait LoadingSceneTransition::UntilComplete() const {
    return Until([this] { return loadingSceneState == LOADING_COMPLETE; });
}

// Bundles come first, then the scene's pack, then its assets, then the scene itself. The two
// longer steps are kept in sceneStep so that AbandonScene can stop them along with this routine.
Routine LoadingSceneTransition::LoadSceneAssync(bool skipLoadingAssets) {
    VraDebugWarning(
        fmt::format("Start LoadSceneAssync : sceneToLoad = {}, skipLoadingAssets = {}, loadingSceneState = {}",
                    sceneToLoad, BoolText(skipLoadingAssets), EnumName(loadingSceneState)));
    const Wait complete = UntilComplete();
    co_await complete;
    if (IsPackMissing()) {
        sceneStep = Start(FetchMissingPack(), Errors::KeepQuiet);
        co_await Finished(sceneStep);
        CloseDialog();
    }
    if (!skipLoadingAssets) {
        // Takes the state off LOADING_COMPLETE, so that the same wait, used again below, lasts
        // until the state is set back.
        SetLoadingSceneState(LOADING_ASSETS);
        co_await complete;
    }
    co_await NextFrame();
    scenePath = FindScenePath();
    // The engine loads one scene at a time, and the load screen may still be on its way.
    const Wait undisturbed = Until([] { return !AppController::Instance->loadSceneInProgress; });
    co_await undisturbed;
    sceneStep = Start(ActivateWhenReady(), Errors::KeepQuiet);
    co_await Finished(sceneStep);
    // Not reached after a failed load: ActivateWhenReady has then stopped this routine, and
    // RetryLoadLevel clears the flag instead.
    loadingSceneInProgress = false;
    Assets().ReleaseUnused();
}

Routine LoadingSceneTransition::FetchMissingPack() {
    VraDebugWarning("Wait if loadingAssetBundlesInProgress");
    if (!IsPreMenu() || NeedsConsent()) ShowDialog();
    const Wait idle = Until([this] { return !loadingAssetBundlesInProgress; });
    co_await idle;
    // The bundle run just waited for may have brought the pack, which makes consent and download
    // needless.
    if (!IsPackMissing()) co_return;

    if (haveOnDemandAssetPackage) {
        VraDebugWarning("Waiting for consent");
        const Wait agreed = Until([this] { return !NeedsConsent(); });
        co_await agreed;
        VraDebugWarning("Consent granted");
    }
    VraDebugWarning("Waiting for internet connection");
    const Wait online = Until(HaveInternetConnection);
    co_await online;
    VraDebugWarning("Internet connection activated");
    co_await Seconds(pauseAfterConnecting);

    SetLoadingSceneState(LOADING_ASSETBUNDLES);
    const Wait complete = UntilComplete();
    co_await complete;
    co_await Seconds(pauseAfterDownload);
}

Routine LoadingSceneTransition::ActivateWhenReady() {
    if (!scenePath.empty()) LogInfo(scenePath);
    const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneToLoad);
    load->allowActivation = false;
    // Goes on until the scene is both read and wanted: 0.5 with the flag set keeps waiting, and so
    // does 0.95 without it. A load that is already done ends the loop whatever the flag says.
    while (!load->IsDone() && (load->Progress() < readProgress || !readyToLoadScene)) {
        ShowProgress(load->Progress());
        co_await NextFrame();
    }
    // Cleared for the next scene, which would otherwise enter without being asked for.
    readyToLoadScene = false;
    ShowProgress(1);
    co_await NextFrame();
    AppController::Instance->levelToLoad = GetSceneIndex(sceneToLoad);
    AppController::Instance->showLoadscreen = false;
    load->allowActivation = true;
    co_await Answered(load);
    ShowActiveScenesInfo();
    if (load->Error().empty()) co_return;

    VraDebugWarning("LoadScreen is still active scene");
    AppController::Instance->DisplayDialog("Error", "Failed to load level. Please close and reopen the application.");
    // The outer routine waits for this step and would go on to clear loadingSceneInProgress during
    // the retry. The retry takes over its handle, so AbandonScene can still stop it.
    sceneRoutine.Stop();
    sceneRoutine = Start(RetryLoadLevel(), Errors::KeepQuiet);
}

// One more attempt, without holding the scene back for readyToLoadScene. On success it does the
// closing work of the stopped LoadSceneAssync. The path found here only goes to the log; the load
// goes by sceneToLoad.
Routine LoadingSceneTransition::RetryLoadLevel() {
    co_await Seconds(pauseBeforeRetry);
    scenePath.clear();
    if (const GameAssetManager::BundlePtr scenes = gameAssetManager->GetAssetBundleForName(scenesBundle))
        for (const std::string& path : ScenePaths(*scenes))
            if (Contains(path, sceneToLoad)) scenePath = path;
    VraDebugWarning("RetryLoadLevel" + scenePath);
    const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneToLoad);
    co_await Answered(load);
    if (load->Error().empty()) {
        loadingSceneInProgress = false;
        Assets().ReleaseUnused();
    } else
        sceneStep = Start(BackUpLoader(), Errors::KeepQuiet);
}

Routine LoadingSceneTransition::BackUpLoader() {
    co_await Seconds(pauseBeforeGivingUp);
    VraDebugWarning("Load Main Menu");
    StopLoadingScene();
}

} // namespace fennow
