#pragma once

#include "core/Prelude.h"

#include <atomic>

namespace fennow {

/// The advertising manager as the rest of the game sees it: what the adverts are doing, for crash reports and for
/// screens that must wait for an advert or leave room for a banner, and the few calls that menus and offers make. It
/// sits on the controller's object and is reached through AppController::ADsManager(); the services give it its body
/// (ADsManager), which asks for consent and starts the outside services.
class AdvertState : public Component {
public:
    /// Reports why no advert is shown and, if asked to, has the pending level loaded. True would mean an advert.
    virtual bool VraShowInterstitial(bool loadLevel) = 0;
    /// True when an advert now covers the load screen, which then waits until adsInProcess is cleared.
    virtual bool VraShowInterstitialOnLoadingScreen() const = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual bool IsRewardReady() const = 0;
    virtual bool IsAdmobBannerLoaded() const = 0;
    /// Hides the banner, or destroys it.
    virtual void CleanUpBanner(bool destroy) const = 0;

    /// Shows the button exactly when the player must be able to change the consent.
    virtual void UpdatePrivacyButton(const Ref<Object>& button) const = 0;
    /// Only in the main menu.
    virtual void ShowPrivacyOptionsForm() = 0;
    virtual void ResetConsentInformation() = 0;

    /// The advertising service has started.
    bool admobInitialized = false;
    /// The analytics service is ready; the event log is silent until then.
    std::atomic<bool> firebaseIsInitialized = false;
    /// The share of the screen's height that the win screen keeps free.
    float bannerHeightInPercent = 0.22f;

    // The state of adverts, for crash reports.
    bool adsInProcess = false;
    bool isRequestInterstitialInProcess = false;
    bool isRequestRewardedVideoInProcess = false;
    bool IsHighestInterReady = false;
    bool IsHightInterReady = false;
    bool IsLowInterReady = false;
};

} // namespace fennow
