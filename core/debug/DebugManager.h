#pragma once

#include "core/Prelude.h"
#include "core/debug/LogConsole.h"
#include "engine/platform/Log.h"

namespace engine {
class NumberField;
class Toggle;
} // namespace engine

namespace fennow {

/// The makers' panel: a log console, a readout, a jump list, switches and cheats. It switches itself on in development
/// builds and on the listed test devices; anywhere else it destroys its object.
class DebugManager final : public Component {
public:
    /// Set only while the panel is on.
    static inline Ref<DebugManager> Instance;
    static void Describe(Schema<DebugManager>& schema);

    void CloseOrOpenDebugPanelButton(bool open);
    void HideOrShowRoutePanel();
    void HideOrShowLogPanel();
    void HideOrShowInfoPanel();
    void StopCollectInfoButton();
    void StopDebuggingButton();
    void CopyMD5Button();

    void PauseLogButton();
    void ClearLogButton();
    void CopyCurrentLog();
    void OnLogLevelValueChanged(bool value);

    void OnTestDialogModeValueChanged(bool value);
    void OnShowAllItemsModeValueChanged(bool value);
    void OnNoAdsModeValueChanged(bool value);
    void PickUpAllItemsButton();
    void AddCoinsButton();
    void AddEnergyButton();

    /// Called in every frame, it switches the panel on after ten quick presses of "]". Nothing is bound to it.
    void ActivateDebugInput();

    /// The visit number that the next jump sets for its location.
    Ref<NumberField> passIndexInput;

private:
    void OnEnable() override;
    void OnDisable() override { listener.reset(); }
    void OnStart() override { Start(CheckAfterFewSek()); }
    void OnFrame() override;

    Routine CheckAfterFewSek();
    void Init();
    void FillJumpList() const;
    void Log(LogLevel level, std::string_view message);
    void CollectInfo(int framesPerSecond) const;

    Ref<Object> debugPanel, infoPanel, logPanel, chooseRoutePanel;
    Ref<Object> openButton, closeButton, showButton, showLogButton, showInfoButton;
    Ref<Object> pauseLogButton, stopCollectInfoButton, copyMD5Button;
    Ref<Toggle> testDialogMode, showAllItemsMode, noAdsMode;
    Ref<Text> consoleLog, testDeviceText, applicationVersionText, adsPluginVersionText;
    Ref<Text> locationNameText, routeStepText, passCountText, fpsText;
    Ref<Text> interstitialStatusText, rewardedStatusText, bannerStatusText;
    Ref<Text> loadingSceneStateText, currentAssetBundleNameText;
    Ref<Object> adsPluginInitialized;
    /// Gets one copy of the button for each step.
    Ref<Object> routes;
    Template routeButtonTemplate;

    std::optional<LogListener> listener;
    LogConsole console;
    std::string androidMD5ID;
    bool isInit = false;
    bool isLogPaused = false;
    bool showOnlyErrors = false;
    bool isCollectInfoPaused = false;
    /// Since the last readout.
    int countFrames = 0;
    float totalTime = 0;
    int pressCount = 0;
    float pressTimer = 0;
};

} // namespace fennow
