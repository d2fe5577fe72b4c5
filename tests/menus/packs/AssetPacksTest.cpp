/*
 * Checks how levels and assets are loaded from bundles, and what the player sees when that has to
 * wait, is refused or fails. The platform's pack store is scripted: it serves the bundles from a
 * folder and records the names requested, which the tests compare. LoadingSceneTransition goes
 * through its states after each restart, and the tests either wait for a state or set one to begin
 * a run of asset loading. Settings and options are changed before the restart, so that the game
 * starts with them.
 */
#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "engine/assets/Bundle.h"
#include "engine/platform/Log.h"
#include "engine/platform/scripted/ScriptedPlatform.h"
#include "engine/ui/Text.h"
#include "menus/packs/ConfirmDownloadAssetBundlesManager.h"
#include "menus/packs/LoadingSceneTransition.h"
#include "tests/support/GameTest.h"

#include <filesystem>

namespace fennow {
namespace {

using namespace testing;

constexpr const char* dialog = "ConfirmDownloadAssetBundlesDialog";

/// The shipped game and bundles. The loose scenes of the two locations used are spoilt, so only a bundle can give them.
class AssetPacksTest : public GameTest {
protected:
    AssetPacksTest() {
        Store().folder = FENNOW_BUILD_DIR "/bundles";
        // Not valid XML, so a level that opens in spite of it must have come from its bundle.
        for (const std::string name : {"GasStation", "Study"}) files.Write("Scenes/" + name + ".xml", "<spoilt");
    }

    ScriptedAssetPacks& Store() const { return As<ScriptedAssetPacks>(platform.assetPacks); }
    static void Open(const std::string& location) { AppController::Instance->MoveToLevel(0, false, location); }
    void StartInMenu() {
        Restart();
        AppController::Instance->MoveToLevel(1);
        WaitUntil("MainMenu");
        Step();
    }
    void AwaitDialog() {
        WaitUntil(dialog);
        Wait(1);
    }

    /// The loader once the install-time bundles are in, a few frames into loading the assets of the stand's bundle.
    LoadingSceneTransition& StartStandAssets() {
        // Time enough for the install-time bundles, which the next check confirms. Setting the
        // state by hand then starts a separate asset run.
        Restart();
        Wait(10);
        LoadingSceneTransition& loader = *LoadingSceneTransition::Instance;
        EXPECT_EQ(loader.loadingSceneState, LoadingSceneTransition::LOADING_COMPLETE);
        loader.SetLoadingSceneState(LoadingSceneTransition::LOADING_ASSETS);
        EXPECT_EQ(loader.totalItemsToLoad, standAssets);
        // Three frames register some of the assets and leave others queued, which is the situation
        // both users of this method need.
        Step(3);
        return loader;
    }

    /// The pictures of the stand, which are loaded for every level.
    static constexpr int standAssets = 9;
    // A member, so bundles are switched on before any test body restarts the game and stay on
    // until the test ends.
    Flipped<bool> packs{GameSettings::useAssetBundles, true};
};

TEST_F(AssetPacksTest, ALevelIsPlayedFromBundlesBehindTheLoadScreen) {
    const Flipped loadScreen(GameSettings::useLoadingScreen, true);
    // Needed for the debug panel that is used below to finish the level.
    options.development = true;
    StartInMenu();
    Open("GasStation");
    WaitUntil("LoadScreen");
    WaitUntil("GasStation", 60);
    EXPECT_THAT(Store().requested, AllOf(Contains("scenes"), Contains("gasstation"), Not(Contains("study"))));

    Tap("OpenDebug");
    // Items are picked up until the win screen appears. The limit of 12 presses ends the loop if
    // it never does.
    for (int presses = 0; presses < 12 && !Find("EndScreen"); ++presses) Play("tap PickUpAllItems\nwait 4");
    EXPECT_EQ(HelpFunctions::GetPassCountForLevel("GasStation"), 1);
}

TEST_F(AssetPacksTest, AnOnDemandLevelWaitsForConsentAndTheNetwork) {
    // A reference to the device's own flag, so each assignment below changes the network the game
    // sees.
    bool& online = As<ScriptedDevice>(platform.device).networkReachable;
    online = false;
    StartInMenu();
    Open("Study");
    AwaitDialog();
    Play("wait 10\ntap ConfirmDownload\nwait 10");
    // Consent alone must not start a request while the network is away, but it has to be
    // remembered.
    EXPECT_THAT(Store().requested, Not(Contains("study")));
    EXPECT_EQ(Prefs().GetString("downloadOnDemandAssetPackage"), "true");
    // 1.25 of 10 is 12.5 percent. The text shows 1.2 and 12, so neither number is rounded up.
    Find<ConfirmDownloadAssetBundlesManager>(dialog)->SetProgress(1.25f, 10, 2, 5);
    EXPECT_EQ(Find<Text>("DownloadProgress")->text, "1.2/10 Mb(12%) (2 of 5)");

    online = true;
    // No second tap: the consent given earlier must be enough once the network is back.
    WaitUntil("Study");
}

TEST_F(AssetPacksTest, SayingNoLeavesThePlayerInTheMenu) {
    // The refusal has to work on both ways into a level, directly and through the load screen.
    for (const bool viaLoadScreen : {false, true}) {
        const Flipped loadScreen(GameSettings::useLoadingScreen, viaLoadScreen);
        StartInMenu();
        Open("Study");
        AwaitDialog();
        Play("tap DeclineDownload\nuntil OkButton\nwait 1\ntap OkButton\nwait 1");
        EXPECT_EQ(Scenes().Active().name, "MainMenu");
        EXPECT_FALSE(Find(dialog));
        EXPECT_FALSE(Prefs().HasKey("isLastDialogShown"));
        // A refusal must not block what comes after it, so a level that needs no consent is opened
        // next.
        Open("GasStation");
        WaitUntil("GasStation", 60);
    }
}

TEST_F(AssetPacksTest, ADamagedBundleIsReportedAndReadAgainLater) {
    namespace fs = std::filesystem;
    const TemporaryFolder damaged;
    // Every bundle but one is linked to the sound file, so the damage is limited to the scenes.
    for (const fs::directory_entry& bundle : fs::directory_iterator(Store().folder))
        if (bundle.path().stem() != "scenes") fs::create_symlink(bundle, damaged / bundle.path().filename().string());
    // The content begins like a zip file but holds no archive, so the file is found and then fails
    // to open.
    damaged.Write("scenes.zip", "PK, and then nothing");
    const std::string sound = std::exchange(Store().folder, damaged.Path());
    StartInMenu();
    Open("GasStation");
    Play("until OkButton\nwait 8\ntap OkButton\nwait 1");
    EXPECT_THAT(TakeErrors(), Contains(StartsWith("Couldn't load bundle scenes")));
    EXPECT_EQ(Scenes().Active().name, "MainMenu");
    EXPECT_FALSE(Find("ActivityIndicator"));

    Store().folder = sound;
    // A bundle that failed is not read again at once. The wait goes past the retry interval.
    Wait(bundleRetrySeconds + 2);
    Open("GasStation");
    WaitUntil("GasStation");
}

TEST_F(AssetPacksTest, ReadingRestsWhileTheGameHasNoFocus) {
    options.development = true;
    std::vector<std::string> warnings;
    // Declared after the list it writes to, so it is destroyed first. The level is ignored, and
    // lines of every level are collected.
    const LogListener log([&warnings](LogLevel, std::string_view line) { warnings.emplace_back(line); });
    Restart();
    ASSERT_TRUE(LoadingSceneTransition::Instance);
    while (LoadingSceneTransition::Instance->loadingSceneState == LoadingSceneTransition::LOADING_STARTUP) Step();
    // The sizes are gathered in the frame after the first run begins, so this is the last moment to catch them.
    Play("focus off\nwait 5");
    EXPECT_THAT(warnings, IsSupersetOf({"Pause LoadAssetBundlesFromAssetPacks", "Pause GetAssetBundleSizes"}));
    // Nothing beyond the first bundle may be requested during the five seconds without focus.
    EXPECT_THAT(Store().requested, ElementsAre("scenes"));
    Play("focus on\nwait 2");
    EXPECT_THAT(warnings, IsSupersetOf({"Resume LoadAssetBundlesFromAssetPacks", "Resume GetAssetBundleSizes"}));
    EXPECT_THAT(Store().requested, Contains("gasstation"));
}

TEST_F(AssetPacksTest, AnAssetRunTakesOverWhatAnInterruptedOneLeftInTheQueue) {
    LoadingSceneTransition& loader = StartStandAssets();
    const int leftOver = static_cast<int>(loader.AssetQueue().size());
    const int registered = loader.currentItemsLoaded;
    ASSERT_GT(leftOver, 0);
    // Leaving the loading state interrupts the run but keeps its queue, and setting the state
    // again begins the second run on top of it.
    loader.SetLoadingSceneState(LoadingSceneTransition::LOADING_COMPLETE);
    loader.SetLoadingSceneState(LoadingSceneTransition::LOADING_ASSETS);
    // What is still unregistered is queued again behind what was left.
    EXPECT_EQ(loader.totalItemsToLoad, leftOver + standAssets - registered);

    Wait(1);
    EXPECT_EQ(loader.loadingSceneState, LoadingSceneTransition::LOADING_COMPLETE);
    EXPECT_TRUE(loader.AssetQueue().empty());
    for (const std::string& file : loader.gameAssetManager->GetAssetBundleForName("stand")->Names())
        EXPECT_TRUE(loader.gameAssetManager->AssetsContain(GameAssetManager::AssetName(file))) << file;
}

TEST_F(AssetPacksTest, AnAssetRunPassesOverTheAssetsOfReleasedBundlesAndStillCompletes) {
    LoadingSceneTransition& loader = StartStandAssets();
    // The queue still names assets whose bundles are now gone. They have to be taken off the
    // total, or the loaded count could never reach it.
    loader.gameAssetManager->ClearBundleAssets();
    Step(2);
    EXPECT_EQ(loader.loadingSceneState, LoadingSceneTransition::LOADING_COMPLETE);
    EXPECT_TRUE(loader.AssetQueue().empty());
    EXPECT_EQ(loader.currentItemsLoaded, loader.totalItemsToLoad);
    EXPECT_LT(loader.totalItemsToLoad, standAssets);
}

TEST_F(AssetPacksTest, ClearingTheBundlesUncoversTheLooseFiles) {
    Restart();
    Wait(1.5f);
    // A bundle hides the loose file of the same name. Once the bundles are released, the same call
    // must return the loose text.
    EXPECT_NE(Assets().LoadText("Scenes/GasStation"), "<spoilt");
    LoadingSceneTransition::Instance->gameAssetManager->ClearBundleAssets();
    EXPECT_EQ(Assets().LoadText("Scenes/GasStation"), "<spoilt");
}

TEST_F(AssetPacksTest, EveryLocationHasAPackAndNoneIsReadWithTheSwitchOff) {
    Restart();
    for (const auto& [name, level] : AppController::Instance->LevelsData)
        EXPECT_NE(LoadingSceneTransition::Instance->gameAssetManager->PackOfFolder(level.FolderName), "") << name;

    // Flips the switch back for the rest of this test, over the fixture's own setting. It takes
    // effect with the restart below.
    const Flipped off(GameSettings::useAssetBundles, false);
    Play("restart\nwait 1");
    EXPECT_FALSE(LoadingSceneTransition::Instance);
    EXPECT_THAT(Store().requested, IsEmpty());
}

} // namespace
} // namespace fennow
