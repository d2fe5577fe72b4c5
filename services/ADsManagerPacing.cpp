// What ADsManager decides before a move to another scene.
#include "services/ADsManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/Shortcuts.h"

namespace fennow {

// Shows nothing and returns false in every case. As no advert will follow, a caller that wants the
// level loaded gets that done from here.
bool ADsManager::VraShowInterstitial(bool loadLevel) {
    VraUtils::VraDebugOut("ADM: adverts are off");
    // A broken pacing value must not keep the level from loading.
    bool due = true;
    // If ShouldShowAd fails part-way, due keeps its initial true and the logged reason is
    // "NoAdsEnabled".
    Guarded(*this, [this, &due] { due = ShouldShowAd(); });

    const std::string reason = due ? "NoAdsEnabled" : "WaitBetweenAds";
    VraUtils::VraDebugWarning("ADM: IntNotShow: " + reason);
    LogEvent("AdsNotShowing", {{"Reason", reason}});
    if (loadLevel) AppController::Instance->HelperCallbackLoadLevel();
    return false;
}

bool ADsManager::VraShowInterstitialOnLoadingScreen() const {
    VraUtils::VraDebugOut("ADM: adverts are off");
    return false;
}

bool ADsManager::ShouldShowAd() {
    if (AppController::Instance->isNoAdsMode) return false;
    // True once per manager, on the first question that gets this far. The no-adverts mode is
    // tested earlier, so it does not use this up.
    if (std::exchange(showFirstAd, false)) return true;
    if (HelpFunctions::GetIntConfig(RemoteKeys::feature_SecondsBetweenADs) > 0) return true;

    const int scenesBetweenAds = HelpFunctions::GetIntConfig(RemoteKeys::feature_ScenesBetweenADs);
    VraUtils::VraDebugOut("DEBUG: maxScenesBetweenAds = " + std::to_string(scenesBetweenAds));
    // The count must exceed the setting: with 3 configured, three scenes are too few and the
    // fourth makes it due.
    if (AppController::Instance->ScenesPlayedFromLastAD() > scenesBetweenAds) return true;
    VraUtils::VraDebugOut("ADM: VraShowInterstitial : ScenesPlayedFromLastAD < maxScenesBetweenAds");
    return false;
}

bool ADsManager::IsRewardedVideoLoaded() const {
    VraUtils::VraDebugWarning("ADM: rewardBasedVideo == null");
    return false;
}

std::string ADsManager::GetRewardedStatus() const {
    return IsRewardedVideoLoaded() ? "Rew ready to show" : "Rew waiting";
}

} // namespace fennow
