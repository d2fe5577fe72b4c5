// How the loader reads bundles, and the assets in them.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "engine/Services.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/AssetPacks.h"
#include "menus/packs/LoadingSceneTransition.h"

namespace fennow {
namespace {

using namespace VraUtils;
using Names = GameAssetManager::Names;

/// Its assets are loaded for every level.
constexpr const char* standBundle = "stand";
constexpr float pauseAfterBundle = 1;

/// The bundles of one run, each once and only while it is not registered.
struct BundleQueue {
    const GameAssetManager& registry;
    bool consent;
    Names names;

    void Add(const std::string& name) {
        const bool allowed = registry.IsInstallTime(name) || (consent && registry.IsOnDemand(name));
        if (allowed && !registry.GetAssetBundleForName(name) && std::ranges::count(names, name) == 0)
            names.push_back(name);
    }
};

/// The packs of the route's locations, from the current step on.
Names RoutePacks(const GameAssetManager& registry) {
    AppController& app = *AppController::Instance;
    Names packs;
    for (auto index = static_cast<std::size_t>(app.CurrentStepIndex()); index < app.route.size(); ++index)
        packs.push_back(registry.PackOfFolder(AppController::GetFolderNameForLevel(app.route[index].location)));
    return packs;
}

GameAssetManager::Asset LoadFrom(const Bundle& bundle, const std::string& file) {
    if (GameAssetManager::IsPicture(file)) return HelpFunctions::LoadAsset<SpritePtr>(file);
    return bundle.Read(file).value_or("");
}

} // namespace

void LoadingSceneTransition::StartLoadingAssetBundlesFromAssetPacks() {
    if (loadingAssetBundlesInProgress) return;
    Names queue = QueueBundles();
    firstLoad = false;
    loadingAssetBundlesInProgress = true;
    bundleRoutine = Start(LoadAssetBundlesFromAssetPacks(std::move(queue)), Errors::KeepQuiet);
}

// What the player is about to need comes first, then what the route will need, then the rest.
Names LoadingSceneTransition::QueueBundles() {
    const GameAssetManager& registry = *gameAssetManager;
    BundleQueue queue{registry, downloadOnDemandAssetPackage, {}};
    if (!firstLoad && !sceneToLoad.empty()) firstSceneFolderToLoad = AppController::GetFolderNameForLevel(sceneToLoad);
    const std::string firstPack = registry.PackOfFolder(firstSceneFolderToLoad);
    queue.Add(firstLoad && !registry.IsOnDemand(firstPack) ? scenesBundle : onDemandScenesBundle);
    queue.Add(firstPack);
    queue.Add(scenesBundle);
    if (firstLoad)
        for (const std::string& pack : RoutePacks(registry)) queue.Add(pack);

    for (const std::string& pack : registry.installtimeAssetPackNameList) queue.Add(pack);
    for (const std::string& pack : registry.ondemandAssetPackNameList) queue.Add(pack);
    if (registry.installtimeAssetPackNameList.empty()) VraDebugWarning("InstallTimeList empty");
    if (!queue.consent)
        VraDebugWarning("Skip OnDemandList");
    else if (registry.ondemandAssetPackNameList.empty())
        VraDebugWarning("OnDemandList empty");
    return queue.names;
}

Routine LoadingSceneTransition::LoadAssetBundlesFromAssetPacks(Names queue) {
    VraDebugWarning("AssetBundleQueue have " + std::to_string(queue.size()) + " names");
    std::size_t currentBundlesLoaded = 0;
    for (const std::string& name : queue) {
        currentlyLoadingAssetBundleName = name;
        const Pending<LoadedBundle> read = Outside().assetPacks->Load(name);
        co_await Answered(read);
        VraDebugWarning("Get bundle " + name);
        co_await Seconds(pauseAfterBundle);
        if (!read->Result().Ok()) {
            VraDebugError("Couldn't load bundle " + name + ": " + read->Result().error);
            continue;
        }
        gameAssetManager->AddAssetBundle(name, read->Result().bundle);
        VraDebugWarning("Get assets " + name);
        if (name == gameAssetManager->PackOfFolder(firstSceneFolderToLoad) && loadingSceneState != LOADING_ASSETS)
            SetLoadingSceneState(LOADING_COMPLETE);
        if (++currentBundlesLoaded == queue.size()) VraDebugWarning("All AssetBundles loaded");
    }
    if (loadingSceneState == LOADING_ASSETBUNDLES) SetLoadingSceneState(LOADING_COMPLETE);
    loadingAssetBundlesInProgress = false;
    currentlyLoadingAssetBundleName.clear();
    if (currentBundlesLoaded == queue.size()) co_return;

    VraDebugWarning("Shedule LoadingAssetBundles");
    co_await Seconds(bundleRetrySeconds);
    if (!loadingSceneInProgress) SetLoadingSceneState(LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::StartLoadingAssets() {
    std::vector<GameAssetManager::BundlePtr> bundles;
    for (const auto& [name, bundle] : gameAssetManager->AssetBundles())
        if (name == PackOfScene() || name == standBundle) bundles.push_back(bundle);
    assetRoutine.Stop();
    assetRoutine = Start(LoadAssetsFromQueue(std::move(bundles)), Errors::KeepQuiet);
}

Routine LoadingSceneTransition::LoadAssetsFromQueue(std::vector<GameAssetManager::BundlePtr> bundles) {
    for (const GameAssetManager::BundlePtr& bundle : bundles) {
        for (const std::string& file : bundle->Names()) {
            const std::string name = GameAssetManager::AssetName(file);
            if (gameAssetManager->AssetsContain(name)) continue;
            co_await NextFrame();
            gameAssetManager->AddAsset(name, LoadFrom(*bundle, file));
        }
    }
    VraDebugWarning("All assets loaded");
    SetLoadingSceneState(LOADING_COMPLETE);
}

} // namespace fennow
