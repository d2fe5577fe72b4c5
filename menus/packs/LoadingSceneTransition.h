#pragma once

#include "menus/packs/GameAssetManager.h"
#include "menus/packs/GameAssetReference.h"

#include <queue>

namespace engine {
struct LoadedBundle;
}

namespace fennow {

/// Loads levels out of asset packs, in builds that have them: reads the bundles in the background of the whole run,
/// and before a level waits for its pack, with the player's consent and the network where it needs them.
class LoadingSceneTransition final : public Component {
public:
    enum LoadingSceneState { LOADING_STARTUP, LOADING_ASSETBUNDLES, LOADING_ASSETS, LOADING_COMPLETE, LOADING_ERROR };

    /// Empty unless asset packs are switched on.
    static inline Ref<LoadingSceneTransition> Instance;
    static void Describe(Schema<LoadingSceneTransition>& schema);

    /// Gets the scene ready, but holds it back. Ignored while another is being prepared.
    void PrepareSceneAssets(int sceneIndex);
    /// Lets the prepared scene in as soon as it is ready; when none is being prepared, the one last asked for.
    void LoadNextScene();
    /// Drops the preparation, because the game is going elsewhere.
    void AbandonScene();
    /// Drops the preparation and the move that asked for it. From a screen that only waits, the menu follows.
    void StopLoadingScene();
    void PauseCoroutines(bool pause);
    void SetLoadingSceneState(LoadingSceneState state);

    void ShowDialog();
    void CloseDialog();
    void GiveConsent();
    /// Shows an alert once no scene change would take it away.
    void AlertAfterSceneChange(std::string title, std::string info);

    Ref<GameAssetManager> gameAssetManager;
    LoadingSceneState loadingSceneState = LOADING_STARTUP;
    std::string currentlyLoadingAssetBundleName;
    /// Progress of the current bundle run and of the current asset run.
    int totalBundlesToLoad = 0;
    int currentBundlesLoaded = 0;
    int totalItemsToLoad = 0;
    int currentItemsLoaded = 0;
    const std::queue<GameAssetReference>& AssetQueue() const { return assetQueue; }

private:
    void OnCreate() override;
    void OnStart() override { Start(BeginLoading()); }
    void OnFrame() override;
    void OnFocus(bool focused) override;
    Routine BeginLoading();

    // Bundles and the assets in them.
    void StartLoadingAssetBundlesFromAssetPacks();
    GameAssetManager::Names QueueBundles();
    Routine LoadAssetBundlesFromAssetPacks(GameAssetManager::Names queue);
    /// False when the bundle is reported as not loaded.
    bool RegisterBundle(const std::string& name, const LoadedBundle& read);
    Routine GetDownloadSize(GameAssetManager::Names installTime, GameAssetManager::Names onDemand);
    void StartLoadingAssets();
    Routine LoadAssetsFromQueue();
    void CompleteOnceAllAssetsLoaded();

    // The scene.
    Routine LoadSceneAssync(bool skipLoadingAssets);
    Routine FetchMissingPack();
    Routine ActivateWhenReady();
    Routine RetryLoadLevel();
    Routine BackUpLoader();
    Wait UntilComplete() const;
    /// The path of `sceneToLoad` among the scenes of the two scene bundles; empty when neither has it.
    std::string FindScenePath() const;
    std::string PackOfScene() const;
    bool IsPackMissing() const;
    bool NeedsConsent() const;

    Template confirmDownloadAssetBundlesDialogPrefab;
    /// Set, even if its object is gone, from the dialog's opening until the loader closes it.
    std::optional<Ref<Object>> confirmDialogInstance;
    std::string sceneToLoad;
    std::string scenePath;
    std::string firstSceneFolderToLoad;
    bool firstLoad = true;
    bool readyToLoadScene = false;
    bool loadingSceneInProgress = false;
    bool loadingAssetBundlesInProgress = false;
    bool haveOnDemandAssetPackage = true;
    bool downloadOnDemandAssetPackage = false;
    /// What one asset run leaves unloaded, the next one loads first.
    std::queue<GameAssetReference> assetQueue;
    RoutineHandle sceneRoutine;
    /// The step of the scene routine that it is waiting for.
    RoutineHandle sceneStep;
    RoutineHandle assetRoutine;
    RoutineHandle bundleRoutine;
    RoutineHandle downloadSizeRoutine;
};

constexpr std::array<std::string_view, 5> EnumNames(LoadingSceneTransition::LoadingSceneState) {
    return {"LOADING_STARTUP", "LOADING_ASSETBUNDLES", "LOADING_ASSETS", "LOADING_COMPLETE", "LOADING_ERROR"};
}

/// After a failure, the bundles that are still missing are read again this much later.
inline constexpr float bundleRetrySeconds = 30;

} // namespace fennow
