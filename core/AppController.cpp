#include "core/AppController.h"

#include "core/AdvertState.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/Log.h"
#include "engine/platform/Push.h"
#include "engine/scene/Schema.h"

namespace fennow {

using VraUtils::VraDebugOut;

namespace {

/// The services are arranged beside the controller in scene data. Without one the game fails much later, and with a
/// message that no longer says what is missing.
void ReportMissingServices(const AppController& app) {
    const std::pair<bool, const char*> services[] = {{static_cast<bool>(app.adsManager), "ADsManager"},
                                                     {static_cast<bool>(app.TAGsManager()), "TAGsManager"}};
    for (const auto& [present, name] : services)
        if (!present) VraUtils::VraDebugError("AppCtrl: " + app.Owner()->Path() + " has no " + name + " beside it");
}

/// The final story is marked as told when it begins, and the offer after it once the story has ended; on a route the
/// load screen is never left between the two. A run that ended in between has not seen the story to its end, and
/// would otherwise never see its offer nor be offered a location to replay: the story is told again.
void ForgetUnfinishedFinalStory() {
    Preferences& save = Prefs();
    if (save.HasKey(SaveKeys::finalScriptShown) && !save.HasKey(SaveKeys::lastDialogShown))
        save.DeleteKey(SaveKeys::finalScriptShown);
}

} // namespace

void AppController::Describe(Schema<AppController>& schema) {
    schema.Field("subPlatform", &AppController::subPlatform);
    schema.Field("firstOpenMenu", &AppController::firstOpenMenu);
    schema.Field("rateDialogPrefab", &AppController::rateDialogPrefab);
    schema.Field("dialogTemplate", &AppController::dialogTemplate);
    schema.Field("popupBubbleTemplate", &AppController::popupBubbleTemplate);
    schema.Field("hintBonusDialogTemplate", &AppController::hintBonusDialogTemplate);
    schema.Field("instantHintBonusDialogTemplate", &AppController::instantHintBonusDialogTemplate);
}

Ref<TAGsManager> AppController::TAGsManager() const {
    return Get<class TAGsManager>();
}

void AppController::OnCreate() {
    if (Instance)
        Owner()->Destroy();
    else
        Instance = this;
    SetFrameRate(GameSettings::targetFrameRate);
    isDebugBuild = IsDevelopmentBuild();
    VraDebugOut("AppCtrl: creation begins");

    adsManager = Get<AdvertState>();
    if (Instance == this) ReportMissingServices(*this);
    reviewManager = Outside().storeReview.get();
    try {
        FillLevelsData();
    } catch (const std::exception& failure) {
        LogError(std::string("The game cannot start: ") + failure.what());
        RequestQuit(1);
        return;
    }
    hasRoute = LoadRoute();
    if (hasRoute && Instance == this) ForgetUnfinishedFinalStory();
    SetSessionCount(Stepped(SessionCount()));
    SetPlayedLevelsRateCount(0);
    Scenes().loaded.Subscribe(this, &AppController::OnSceneWasLoaded);
    VraDebugOut("AppCtrl: creation ends");
}

void AppController::OnStart() {
    if (Instance != this) return;
    VraDebugOut("AppCtrl: start");
    Owner()->SurviveSceneLoads();
    Start(FetchGalleryGames());
    Start(CheckWhatAppsInstalled());
    Outside().push->Initialize(GameSettings::oneSignalID);
}

void AppController::OnFocus(bool focused) {
    VraDebugOut("AppCtrl: focus " + BoolText(focused));
}

void AppController::UpdateMetaData() const {
    if (!adsManager) return;
    Outside().crashReports->SetMetadata(
        "GameStats", {
                         {"currentSceneName", HelpFunctions::GetSceneName()},
                         {"levelToLoad", loadSceneInProgress ? HelpFunctions::GetSceneName(levelToLoad) : ""},
                         {"loadSceneInProgress", BoolText(loadSceneInProgress)},
                         {"adsInProcess", BoolText(adsManager->adsInProcess)},
                         {"rewardLoaded", BoolText(adsManager->IsRewardReady())},
                         {"BannerLoaded", BoolText(adsManager->IsAdmobBannerLoaded())},
                         {"intLoaded", BoolText(adsManager->IsLowInterReady)},
                         {"intHighLoaded", BoolText(adsManager->IsHightInterReady)},
                         {"intHighestLoaded", BoolText(adsManager->IsHighestInterReady)},
                         {"isRequestInterstitialInProcess", BoolText(adsManager->isRequestInterstitialInProcess)},
                         {"isRequestRewardedVideoInProcess", BoolText(adsManager->isRequestRewardedVideoInProcess)},
                     });
}

} // namespace fennow
