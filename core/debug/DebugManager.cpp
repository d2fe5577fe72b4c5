/*
 * Collects log messages and shows a readout, a jump list and mode switches on a panel that stays
 * off until `Init` has run. `OnStart` launches `CheckAfterFewSek`, which either ends in `Init` or
 * destroys the owning object; `ActivateDebugInput` is a second way into `Init`. Logging begins
 * earlier, in `OnEnable`, so the console already holds the messages that arrived before that
 * decision. From then on `OnFrame` fits the log's height and hands a frame rate to `CollectInfo`
 * once per `targetFrame` frames. `isInit` ties these together: it guards the frame work and keeps
 * the set-up from running twice.
 */
#include "core/debug/DebugManager.h"

#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/config/ConfigWait.h"
#include "core/helpers/Device.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/platform/Device.h"
#include "engine/scene/Schema.h"
#include "engine/ui/NumberField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "menus/packs/LoadingSceneTransition.h"
#include "services/ADsManager.h"

namespace fennow {
namespace {

using namespace HelpFunctions;

/// Frames between two readouts.
constexpr int targetFrame = 100;
constexpr int gesturePresses = 10;
// Measured from the first press, not between presses.
constexpr float gestureSeconds = 10;

} // namespace

// The strings are registered separately from the C++ names, so renaming a member here does not
// rename the key it is known by.
void DebugManager::Describe(Schema<DebugManager>& schema) {
    schema.Field("passIndexInput", &DebugManager::passIndexInput);
    schema.Field("debugPanel", &DebugManager::debugPanel);
    schema.Field("infoPanel", &DebugManager::infoPanel);
    schema.Field("logPanel", &DebugManager::logPanel);
    schema.Field("chooseRoutePanel", &DebugManager::chooseRoutePanel);
    schema.Field("openButton", &DebugManager::openButton);
    schema.Field("closeButton", &DebugManager::closeButton);
    schema.Field("showButton", &DebugManager::showButton);
    schema.Field("showLogButton", &DebugManager::showLogButton);
    schema.Field("showInfoButton", &DebugManager::showInfoButton);
    schema.Field("pauseLogButton", &DebugManager::pauseLogButton);
    schema.Field("stopCollectInfoButton", &DebugManager::stopCollectInfoButton);
    schema.Field("copyMD5Button", &DebugManager::copyMD5Button);
    schema.Field("testDialogMode", &DebugManager::testDialogMode);
    schema.Field("showAllItemsMode", &DebugManager::showAllItemsMode);
    schema.Field("noAdsMode", &DebugManager::noAdsMode);
    schema.Field("consoleLog", &DebugManager::consoleLog);
    schema.Field("testDeviceText", &DebugManager::testDeviceText);
    schema.Field("applicationVersionText", &DebugManager::applicationVersionText);
    schema.Field("adsPluginVersionText", &DebugManager::adsPluginVersionText);
    schema.Field("locationNameText", &DebugManager::locationNameText);
    schema.Field("routeStepText", &DebugManager::routeStepText);
    schema.Field("passCountText", &DebugManager::passCountText);
    schema.Field("fpsText", &DebugManager::fpsText);
    schema.Field("interstitialStatusText", &DebugManager::interstitialStatusText);
    schema.Field("rewardedStatusText", &DebugManager::rewardedStatusText);
    schema.Field("bannerStatusText", &DebugManager::bannerStatusText);
    schema.Field("loadingSceneStateText", &DebugManager::loadingSceneStateText);
    schema.Field("currentAssetBundleNameText", &DebugManager::currentAssetBundleNameText);
    schema.Field("adsPluginInitialized", &DebugManager::adsPluginInitialized);
    schema.Field("routes", &DebugManager::routes);
    schema.Field("routeButtonTemplate", &DebugManager::routeButtonTemplate);

    schema.Handler("CloseOrOpenDebugPanelButton", &DebugManager::CloseOrOpenDebugPanelButton);
    schema.Handler("HideOrShowRoutePanel", &DebugManager::HideOrShowRoutePanel);
    schema.Handler("HideOrShowLogPanel", &DebugManager::HideOrShowLogPanel);
    schema.Handler("HideOrShowInfoPanel", &DebugManager::HideOrShowInfoPanel);
    schema.Handler("StopCollectInfoButton", &DebugManager::StopCollectInfoButton);
    schema.Handler("StopDebuggingButton", &DebugManager::StopDebuggingButton);
    schema.Handler("CopyMD5Button", &DebugManager::CopyMD5Button);
    schema.Handler("PauseLogButton", &DebugManager::PauseLogButton);
    schema.Handler("ClearLogButton", &DebugManager::ClearLogButton);
    schema.Handler("CopyCurrentLog", &DebugManager::CopyCurrentLog);
    schema.Handler("OnLogLevelValueChanged", &DebugManager::OnLogLevelValueChanged);
    schema.Handler("OnTestDialogModeValueChanged", &DebugManager::OnTestDialogModeValueChanged);
    schema.Handler("OnShowAllItemsModeValueChanged", &DebugManager::OnShowAllItemsModeValueChanged);
    schema.Handler("OnNoAdsModeValueChanged", &DebugManager::OnNoAdsModeValueChanged);
    schema.Handler("PickUpAllItemsButton", &DebugManager::PickUpAllItemsButton);
    schema.Handler("AddCoinsButton", &DebugManager::AddCoinsButton);
    schema.Handler("AddEnergyButton", &DebugManager::AddEnergyButton);
}

void DebugManager::OnEnable() {
    // The callback holds a bare `this`; `OnDisable` resets the listener so that no message reaches
    // a disabled component through it.
    listener.emplace([this](LogLevel level, std::string_view message) { Log(level, message); });
}

void DebugManager::Log(LogLevel level, std::string_view message) {
    // Messages that arrive during a pause are dropped, not queued, so they are absent from the
    // console after it resumes.
    if (isLogPaused) return;
    // Every level other than `Info` counts as a problem and goes into both logs.
    console.Add(message, level != LogLevel::Info);
    if (consoleLog) consoleLog->text = showOnlyErrors ? console.myErrorLog : console.myLog;
}

// Decides whether the panel may exist here. A development build, or a stored `testDevice` of 1,
// passes at once and never consults the remote list; otherwise the list decides and the answer is
// stored for the next start.
Routine DebugManager::CheckAfterFewSek() {
    if (AppController::Instance->isDebugBuild || Prefs().GetInt(SaveKeys::testDevice) == 1) {
        testDeviceText->text = "Test device";
    } else {
        const RoutineHandle config = Start(AwaitRemoteConfig());
        // The test for a device reads a remote value, which is empty until the configuration has
        // arrived. A routine that already finished inside `Start` needs no wait.
        if (config.IsRunning()) co_await Finished(config);
        androidMD5ID = Outside().device->Identifier();
        // Printed in release builds too: it is how a tester learns what to put on the list.
        LogWarning("Android MD5 ID = " + androidMD5ID);
        const bool listed = IsListedTestDevice();
        // Stored before the object may be destroyed, so a refusal is written down as well.
        Prefs().SetInt(SaveKeys::testDevice, listed ? 1 : 0);
        if (!listed) {
            Owner()->Destroy();
            // Leaving here keeps the lines below from showing buttons and running `Init` on an
            // object that has just been destroyed.
            co_return;
        }
        testDeviceText->text = androidMD5ID;
    }
    copyMD5Button->Show();
    Init();
}

// Safe to call repeatedly: the guard matters because a second pass would add every jump button
// again.
void DebugManager::Init() {
    if (isInit) return;
    isInit = true;
    // The first panel to get here keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
    Owner()->SurviveSceneLoads();
    openButton->Show();
    // The switches take their positions from the controller, which owns the modes, so the panel
    // opens showing what is really in force.
    testDialogMode->SetOnQuietly(AppController::Instance->isTestDialogMode);
    showAllItemsMode->SetOnQuietly(AppController::Instance->showAllItemsMode);
    noAdsMode->SetOnQuietly(AppController::Instance->isNoAdsMode);
    FillJumpList();
}

// Makes one button per route step when the app has a route, and one per location name otherwise.
// Steps are not filtered: a route of A, B, A gives three buttons.
void DebugManager::FillJumpList() const {
    const AppController& app = *AppController::Instance;
    std::vector<std::string> names;
    for (const Route& point : app.route) names.push_back(point.step);
    for (const std::string& name : app.hasRoute ? names : app.GetEachLocationsName())
        Instantiate(routeButtonTemplate, routes, name)->GetBelow<Text>()->text = name;
}

void DebugManager::OnFrame() {
    if (!isInit) return;
    // The log's text changes its height as messages come and go, so its box is fitted in each
    // frame. This stands before the pause check so that pausing the readout does not freeze the
    // log's size.
    if (consoleLog->IsWorking()) consoleLog->Rect().SetRelativeSize({0, consoleLog->PreferredHeight()});
    // Neither frames nor time are counted while paused, so a pause does not drag down the average
    // of the window it interrupts.
    if (isCollectInfoPaused) return;
    totalTime += DeltaTime();
    if (++countFrames < targetFrame) return;
    // An average over the window, not the speed of the last frame: 100 frames in 1.6 seconds give
    // 62.5, shown as 62.
    CollectInfo(TruncateToInt(targetFrame / totalTime));
    // Both must restart together; resetting only one would mix frames of one window with the time
    // of another.
    countFrames = 0;
    totalTime = 0;
}

void DebugManager::CollectInfo(int framesPerSecond) const {
    AppController& app = *AppController::Instance;
    applicationVersionText->text = FENNOW_VERSION;
    locationNameText->text = GetSceneName();
    routeStepText->text = app.CurrentStep();
    // Shown one higher than the count: 0 reads "Pass: 1". Outside play levels the text is emptied
    // so that the last level's number does not linger.
    passCountText->text = IsPlayLevel() ? "Pass: " + std::to_string(GetPassCountForLevel(GetSceneName()) + 1) : "";
    if (fpsText) fpsText->text = "FPS: " + std::to_string(framesPerSecond);

    const ADsManager& ads = *app.Get<ADsManager>();
    adsPluginVersionText->text = ads.GetAdsPluginNameAndVersion();
    // Only ever shown here, never hidden again, so the mark stays once it has appeared.
    if (ads.admobInitialized) adsPluginInitialized->Show();
    interstitialStatusText->text = ads.GetInterstitialStatus();
    rewardedStatusText->text = ads.GetRewardedStatus();
    bannerStatusText->text = ads.GetBannerStatus();

    // Without a loader these two texts keep what they last showed.
    if (const Ref<LoadingSceneTransition> loader = LoadingSceneTransition::Instance) {
        loadingSceneStateText->text = EnumName(loader->loadingSceneState);
        currentAssetBundleNameText->text = loader->currentlyLoadingAssetBundleName;
    }
}

// Counts at most one press per frame. The clock starts with the first press and does not slide:
// nine presses and then more than ten seconds clear both counters, and the next press begins a new
// attempt.
void DebugManager::ActivateDebugInput() {
    if (isInit) return;
    if (Controls().WasPressed(Key::RightBracket)) ++pressCount;
    if (pressCount > 0) pressTimer += DeltaTime();
    // Checked before the time limit, so a tenth press still counts in the very frame in which the
    // clock runs over.
    if (pressCount >= gesturePresses) Init();
    if (isInit || pressTimer > gestureSeconds) {
        pressCount = 0;
        pressTimer = 0;
    }
}

} // namespace fennow
