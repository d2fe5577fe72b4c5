#pragma once

#include "core/AdvertState.h"
#include "engine/scene/Event.h"

namespace fennow {

/// Asks for consent and then starts the analytics and advertising services. The game itself requests no adverts.
class ADsManager final : public AdvertState {
public:
    static void Describe(Schema<ADsManager>& schema);

    bool AdmobInit() const { return admobInitialized; }
    void SetAdsInitialized(bool value);
    bool IsAdsPluginInitialized() const { return admobInitialized; }

    void InitializeGoogleMobileAdsConsent();
    void UpdatePrivacyButton(const Ref<Object>& button) const override;
    void ShowPrivacyOptionsForm() override;
    void ResetConsentInformation() override;

    bool VraShowInterstitial(bool loadLevel) override;
    bool VraShowInterstitialOnLoadingScreen() const override;
    /// Whether enough has been played for the next advert.
    bool ShouldShowAd();
    /// There never is a banner to hide or destroy.
    void CleanUpBanner(bool /*destroy*/) const override {}
    bool IsRewardReady() const override { return false; }
    bool IsAdmobBannerLoaded() const override { return false; }
    bool IsRewardedVideoLoaded() const override;

    // For the debug panel.
    std::string GetAdsPluginNameAndVersion() const { return "Admob"; }
    std::string GetInterstitialStatus() const { return "Int waiting"; }
    std::string GetRewardedStatus() const;
    std::string GetBannerStatus() const { return "Banner waiting"; }

    /// The device has too little memory, so nothing is started.
    bool adsOff = false;
    Event<bool> OnInitValueChanged;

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
