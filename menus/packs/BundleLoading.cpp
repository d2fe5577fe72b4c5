// How the loader reads bundles, and the assets in them.

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "engine/Services.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/AssetPacks.h"
#include "menus/packs/LoadingSceneTransition.h"

#include <algorithm>
#include <iterator>

namespace fennow {
namespace {

using namespace VraUtils;
using Names = GameAssetManager::Names;

/// Its assets are loaded for every level.
constexpr const char* standBundle = "stand";
constexpr float pauseAfterBundle = 1;

/// The bundles of one run, in the order in which they are read. On-demand packs are read only with the player's
/// consent.
struct BundleQueue {
    const GameAssetManager& registry;
    bool consent;
    Names names;

    bool IsQueued(const std::string& name) const { return std::ranges::count(names, name) > 0; }
    bool IsRegistered(const std::string& name) const { return registry.GetAssetBundleForName(name) != nullptr; }
    void Add(const std::string& name) { names.push_back(name); }
    void AddMissing(const std::string& name) {
        if (!IsRegistered(name) && !IsQueued(name)) Add(name);
    }
    void AddFirstRun(const std::string& firstFolder);
    void AddLaterRun(const std::string& firstFolder);
    void AddTheRest();
};

/// The packs of the route's locations from the current step on, each once.
Names RoutePacks(const GameAssetManager& registry) {
    AppController& app = *AppController::Instance;
    Names packs;
    for (auto index = static_cast<std::size_t>(app.CurrentStepIndex()); index < app.route.size(); ++index) {
        const std::string pack = registry.PackOfFolder(AppController::GetFolderNameForLevel(app.route[index].location));
        if (std::ranges::count(packs, pack) == 0) packs.push_back(pack);
    }
    return packs;
}

/// What the player is about to need first, then what the route will need.
void BundleQueue::AddFirstRun(const std::string& firstFolder) {
    const std::string firstPack = registry.PackOfFolder(firstFolder);
    if (!firstPack.empty() && registry.IsInstallTime(firstPack)) {
        Add(scenesBundle);
        Add(firstPack);
    } else if (consent && !firstPack.empty() && registry.IsOnDemand(firstPack)) {
        Add(onDemandScenesBundle);
        Add(firstPack);
    }
    const bool anyInstallTime = !registry.installtimeAssetPackNameList.empty();
    for (const std::string& pack : RoutePacks(registry)) {
        if (anyInstallTime) {
            AddMissing(scenesBundle);
            if (registry.IsInstallTime(pack)) AddMissing(pack);
        }
        if (consent && registry.IsOnDemand(pack)) AddMissing(pack);
    }
}

/// The pack of the scene being prepared.
void BundleQueue::AddLaterRun(const std::string& firstFolder) {
    // Only a game with on-demand packs has a bundle of their scenes to read.
    if (consent && !registry.ondemandAssetPackNameList.empty() && !IsRegistered(onDemandScenesBundle)) {
        Add(onDemandScenesBundle);
    }
    const std::string firstPack = registry.PackOfFolder(firstFolder);
    const bool allowed = registry.IsInstallTime(firstPack) || (consent && registry.IsOnDemand(firstPack));
    if (!firstPack.empty() && allowed) AddMissing(firstPack);
}

/// Whatever else is still missing.
void BundleQueue::AddTheRest() {
    const Names& installTime = registry.installtimeAssetPackNameList;
    const Names& onDemand = registry.ondemandAssetPackNameList;
    if (installTime.empty()) {
        VraDebugWarning("InstallTimeList empty");
    } else {
        AddMissing(scenesBundle);
        for (const std::string& pack : installTime) AddMissing(pack);
    }
    if (onDemand.empty() || !consent) {
        VraDebugWarning(consent ? "OnDemandList empty" : "Skip OnDemandList");
    } else {
        for (const std::string& pack : onDemand) AddMissing(pack);
    }
}

GameAssetManager::Asset LoadFrom(const Bundle& bundle, const std::string& file) {
    if (GameAssetManager::IsPicture(file)) return HelpFunctions::LoadAsset<SpritePtr>(file);
    return bundle.Read(file).value_or("");
}

} // namespace

void LoadingSceneTransition::StartLoadingAssetBundlesFromAssetPacks() {
    if (loadingAssetBundlesInProgress) return;
    totalBundlesToLoad = 0;
    currentBundlesLoaded = 0;
    Names queue = QueueBundles();
    loadingAssetBundlesInProgress = true;
    totalBundlesToLoad = static_cast<int>(queue.size());
    if (std::exchange(firstLoad, false)) {
        downloadSizeRoutine = Start(GetDownloadSize(gameAssetManager->installtimeAssetPackNameList,
                                                    gameAssetManager->ondemandAssetPackNameList),
                                    Errors::KeepQuiet);
    }
    bundleRoutine = Start(LoadAssetBundlesFromAssetPacks(std::move(queue)), Errors::KeepQuiet);
}

// The first run reads what the player is about to need first, then what the route will need; later runs begin with
// the pack of the scene being prepared. Every run then fills in whatever else is still missing.
Names LoadingSceneTransition::QueueBundles() {
    BundleQueue queue{*gameAssetManager, downloadOnDemandAssetPackage, {}};
    if (firstLoad) {
        queue.AddFirstRun(firstSceneFolderToLoad);
    } else {
        if (!sceneToLoad.empty()) firstSceneFolderToLoad = AppController::GetFolderNameForLevel(sceneToLoad);
        queue.AddLaterRun(firstSceneFolderToLoad);
    }
    queue.AddTheRest();
    return queue.names;
}

Routine LoadingSceneTransition::LoadAssetBundlesFromAssetPacks(Names queue) {
    VraDebugWarning("AssetBundleQueue have " + std::to_string(queue.size()) + " names");
    int failed = 0;
    for (const std::string& name : queue) {
        currentlyLoadingAssetBundleName = name;
        const Pending<LoadedBundle> read = Outside().assetPacks->Load(name);
        co_await Answered(read);
        VraDebugWarning("Get bundle " + name);
        co_await Seconds(pauseAfterBundle);
        if (!RegisterBundle(name, read->Result())) ++failed;
    }
    if (loadingSceneState == LOADING_ASSETBUNDLES) SetLoadingSceneState(LOADING_COMPLETE);
    loadingAssetBundlesInProgress = false;
    currentlyLoadingAssetBundleName.clear();
    if (failed == 0) co_return;

    VraDebugWarning("Shedule LoadingAssetBundles");
    co_await Seconds(bundleRetrySeconds);
    if (!loadingSceneInProgress) SetLoadingSceneState(LOADING_ASSETBUNDLES);
}

bool LoadingSceneTransition::RegisterBundle(const std::string& name, const LoadedBundle& read) {
    const std::string failure = "Couldn't load bundle " + name;
    try {
        if (!read.Ok() || gameAssetManager->GetAssetBundleForName(name)) {
            // The reader says why a bundle did not come; the reason goes with the report.
            VraDebugError(read.error.empty() ? failure : failure + ": " + read.error);
            return false;
        }
        gameAssetManager->AddAssetBundle(name, read.bundle);
        VraDebugWarning("Get assets " + name);
        ++currentBundlesLoaded;
        if (name == gameAssetManager->PackOfFolder(firstSceneFolderToLoad) && loadingSceneState != LOADING_ASSETS)
            SetLoadingSceneState(LOADING_COMPLETE);
        if (currentBundlesLoaded == totalBundlesToLoad) VraDebugWarning("All AssetBundles loaded");
        return true;
    } catch (const std::exception& error) {
        VraDebugError(failure + ": " + error.what());
        return false;
    }
}

// No store that this game runs on tells the size of a pack before it is delivered, so nothing is measured: the
// routine only gathers the names that a store with sizes would be asked about.
Routine LoadingSceneTransition::GetDownloadSize(Names installTime, Names onDemand) {
    Names all = std::move(installTime);
    std::ranges::move(onDemand, std::back_inserter(all));
    co_await NextFrame();
}

void LoadingSceneTransition::StartLoadingAssets() {
    currentItemsLoaded = 0;
    const std::string scenePack = sceneToLoad.empty() ? "" : PackOfScene();
    for (const auto& [name, bundle] : gameAssetManager->AssetBundles()) {
        if (name != standBundle && (scenePack.empty() || name != scenePack)) continue;
        for (const std::string& file : bundle->Names())
            if (!gameAssetManager->AssetsContain(GameAssetManager::AssetName(file)))
                assetQueue.push({.assetName = file, .assetBundle = bundle});
    }
    totalItemsToLoad = static_cast<int>(assetQueue.size());
    assetRoutine.Stop();
    assetRoutine = Start(LoadAssetsFromQueue(), Errors::KeepQuiet);
}

Routine LoadingSceneTransition::LoadAssetsFromQueue() {
    if (totalItemsToLoad == 0) {
        SetLoadingSceneState(LOADING_COMPLETE);
        co_return;
    }
    while (!assetQueue.empty()) {
        const GameAssetReference entry = std::move(assetQueue.front());
        assetQueue.pop();
        const GameAssetManager::BundlePtr bundle = entry.assetBundle.lock();
        if (!bundle) {
            // It no longer counts, or the run would never be complete.
            --totalItemsToLoad;
            CompleteOnceAllAssetsLoaded();
            continue;
        }
        co_await NextFrame();
        gameAssetManager->AddAsset(GameAssetManager::AssetName(entry.assetName), LoadFrom(*bundle, entry.assetName));
        ++currentItemsLoaded;
        CompleteOnceAllAssetsLoaded();
    }
}

void LoadingSceneTransition::CompleteOnceAllAssetsLoaded() {
    if (currentItemsLoaded != totalItemsToLoad) return;
    VraDebugWarning("All assets loaded");
    SetLoadingSceneState(LOADING_COMPLETE);
}

} // namespace fennow
