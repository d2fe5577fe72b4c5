#pragma once

#include "core/Prelude.h"
#include "engine/scene/Event.h"

#include <atomic>

namespace fennow {

/// Asks for consent and then starts the analytics and advertising services. The game itself requests no adverts.
class ADsManager final : public Component {
public:
    static void Describe(Schema<ADsManager>& schema);

    bool AdmobInit() const { return admobInitialized; }
    void SetAdsInitialized(bool value);
    bool IsAdsPluginInitialized() const { return admobInitialized; }

    void InitializeGoogleMobileAdsConsent();
    /// Shows the button exactly when the player must be able to change the consent.
    void UpdatePrivacyButton(const Ref<Object>& button) const;
    /// Only in the main menu.
    void ShowPrivacyOptionsForm();
    void ResetConsentInformation();

    /// Reports why no advert is shown and, if asked to, has the pending level loaded. True would mean an advert.
    bool VraShowInterstitial(bool loadLevel);
    bool VraShowInterstitialOnLoadingScreen() const;
    /// Whether enough has been played for the next advert.
    bool ShouldShowAd();
    /// There never is a banner to hide or destroy.
    void CleanUpBanner(bool /*destroy*/) const {}
    bool IsRewardReady() const { return false; }
    bool IsAdmobBannerLoaded() const { return false; }
    bool IsRewardedVideoLoaded() const;

    // For the debug panel.
    std::string GetAdsPluginNameAndVersion() const { return "Admob"; }
    std::string GetInterstitialStatus() const { return "Int waiting"; }
    std::string GetRewardedStatus() const;
    std::string GetBannerStatus() const { return "Banner waiting"; }

    /// The device has too little memory, so nothing is started.
    bool adsOff = false;
    bool admobInitialized = false;
    /// The event log is silent until this is set.
    std::atomic<bool> firebaseIsInitialized = false;
    /// The share of the screen's height that the win screen keeps free.
    float bannerHeightInPercent = 0.22f;
    Event<bool> OnInitValueChanged;

    // The state of adverts, for crash reports.
    bool adsInProcess = false;
    bool isRequestInterstitialInProcess = false;
    bool isRequestRewardedVideoInProcess = false;
    bool IsHighestInterReady = false;
    bool IsHightInterReady = false;
    bool IsLowInterReady = false;

private:
    void OnStart() override;

    Routine StartUp();
    Routine RequestConsent();
    void OnConsentInfoUpdated(const std::string& error);
    Routine InitTimer();
    Routine InitAnalitycs();
    Routine InitMobileAds();
    void SetAdsAudio(bool started) const;
    void ShowConsentForm(std::function<void(bool)> answer);
    Routine RunPrivacyOptionsForm();

    Template consentFormTemplate;
    bool admobInitializationInProcess = false;
    bool showFirstAd = true;
};

} // namespace fennow
