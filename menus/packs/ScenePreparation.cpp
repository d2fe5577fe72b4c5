// How the loader takes one scene from its pack to the screen.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Device.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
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

void ShowProgress(float progress) {
    if (!GameSettings::useLoadingScreen || !IsLoadingScreen() || !AppController::Instance->showLoadscreen) return;
    if (LoadSceneAnimationController::Instance) LoadSceneAnimationController::Instance->UpdateProgressBar(progress);
}

void ShowActiveScenesInfo() {
    VraDebugOut("ActiveScene = " + GetSceneName());
    VraDebugOut("Loaded scenes list:");
    VraDebugOut("1) " + GetSceneName());
}

} // namespace

void LoadingSceneTransition::PrepareSceneAssets(int sceneIndex) {
    if (loadingSceneInProgress) return;
    loadingSceneInProgress = true;
    const bool sameScene = GetSceneName(sceneIndex) == sceneToLoad;
    if (!sameScene) gameAssetManager->ClearObjectAsset();
    sceneToLoad = GetSceneName(sceneIndex);
    sceneRoutine = Start(LoadSceneAssync(sameScene), Errors::KeepQuiet);
}

void LoadingSceneTransition::LoadNextScene() {
    PrepareSceneAssets(AppController::Instance->LevelToLoad());
    readyToLoadScene = true;
}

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

bool LoadingSceneTransition::IsPackMissing() const {
    return !PackOfScene().empty() && !gameAssetManager->GetAssetBundleForName(PackOfScene());
}

bool LoadingSceneTransition::NeedsConsent() const {
    return !downloadOnDemandAssetPackage && gameAssetManager->IsOnDemand(PackOfScene());
}

Wait LoadingSceneTransition::UntilComplete() const {
    return Until([this] { return loadingSceneState == LOADING_COMPLETE; });
}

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
        SetLoadingSceneState(LOADING_ASSETS);
        co_await complete;
    }
    // The engine loads one scene at a time, and the load screen may still be on its way.
    const Wait undisturbed = Until([] { return !AppController::Instance->loadSceneInProgress; });
    co_await undisturbed;
    sceneStep = Start(ActivateWhenReady(), Errors::KeepQuiet);
    co_await Finished(sceneStep);
    loadingSceneInProgress = false;
}

Routine LoadingSceneTransition::FetchMissingPack() {
    VraDebugWarning("Wait if loadingAssetBundlesInProgress");
    if (!IsPreMenu() || NeedsConsent()) ShowDialog();
    const Wait idle = Until([this] { return !loadingAssetBundlesInProgress; });
    co_await idle;
    if (!IsPackMissing()) co_return;

    if (!gameAssetManager->ondemandAssetPackNameList.empty()) {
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
    const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneToLoad);
    load->allowActivation = false;
    while (!load->IsDone() && (load->Progress() < readProgress || !readyToLoadScene)) {
        ShowProgress(load->Progress());
        co_await NextFrame();
    }
    readyToLoadScene = false;
    ShowProgress(1);
    co_await NextFrame();
    AppController::Instance->levelToLoad = GetSceneIndex(sceneToLoad);
    load->allowActivation = true;
    co_await Answered(load);
    ShowActiveScenesInfo();
    if (load->Error().empty()) co_return;

    VraDebugWarning("LoadScreen is still active scene");
    AppController::Instance->DisplayDialog("Error", "Failed to load level. Please close and reopen the application.");
    sceneRoutine.Stop();
    sceneRoutine = Start(RetryLoadLevel(), Errors::KeepQuiet);
}

Routine LoadingSceneTransition::RetryLoadLevel() {
    co_await Seconds(pauseBeforeRetry);
    const std::string scenePath = "Scenes/" + sceneToLoad;
    VraDebugWarning("RetryLoadLevel" + scenePath);
    const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneToLoad);
    co_await Answered(load);
    if (load->Error().empty())
        loadingSceneInProgress = false;
    else
        sceneStep = Start(BackUpLoader(), Errors::KeepQuiet);
}

Routine LoadingSceneTransition::BackUpLoader() {
    co_await Seconds(pauseBeforeGivingUp);
    VraDebugWarning("Load Main Menu");
    StopLoadingScene();
}

} // namespace fennow
