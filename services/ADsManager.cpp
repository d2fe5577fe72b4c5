// The start-up of ADsManager: consent first, then analytics and adverts.
#include "services/ADsManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/ConfigWait.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/Config.h"
#include "core/helpers/Device.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Consent.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

constexpr const char* consentTextVersion = "v1.0.0";

ConsentParameters ParametersForDevice() {
    // Outside consent tests the default parameters are used, with no debug geography and no test
    // devices.
    if (!HelpFunctions::TestsConsent()) return {};
    return {.debugGeography = DebugGeography::Eea,
            .testDeviceIds = Split(HelpFunctions::GetStringConfig(TAGsManager::feature_ADsTestDeviceIDs), ',')};
}

void LogAdapters(const AdvertStatus& status) {
    // Adapter states are logged only in a debug build or when test adverts are configured.
    if (!AppController::Instance->isDebugBuild && !HelpFunctions::GetBoolConfig(TAGsManager::useTestAds)) return;
    for (const auto& [name, state] : status.adapters) VraUtils::VraDebugWarning("Adapter " + name + " is " + state);
}

} // namespace

void ADsManager::Describe(Schema<ADsManager>& schema) {
    schema.Field("consentFormTemplate", &ADsManager::consentFormTemplate);
}

void ADsManager::OnStart() {
    // The form is handed over before StartUp begins, so it is in place by the time consent is
    // requested. Without a template the service is left as it is.
    if (consentFormTemplate)
        Outside().consent->SetForm(
            [self = Ref(this)](std::function<void(bool)> answer) { self->ShowConsentForm(std::move(answer)); });
    Start(StartUp());
}

Routine ADsManager::StartUp() {
    adsOff = HelpFunctions::CheckAdsOff();
    // Leaving here means no subscription, no consent request and no timer.
    if (adsOff) co_return;

    const RoutineHandle config = Start(AwaitRemoteConfig());
    // The configuration may be complete already, and then there is nothing to wait for. It has to
    // be settled before the consent settings below are read.
    if (config.IsRunning()) co_await Finished(config);

    // Subscribed before any timer starts, so that the change to initialized also sets the advert
    // volume.
    OnInitValueChanged.Subscribe(this, [this](bool started) { SetAdsAudio(started); });
    // If adverts may already be requested, or consent is not to be asked for, the services need
    // not wait for the consent request. That request can still start a second InitTimer when it
    // ends.
    if (Outside().consent->CanRequestAds() || !HelpFunctions::GetBoolConfig(TAGsManager::showAdmobConsent))
        Start(InitTimer());
    InitializeGoogleMobileAdsConsent();
}

void ADsManager::InitializeGoogleMobileAdsConsent() {
    if (HelpFunctions::GetBoolConfig(TAGsManager::showAdmobConsent)) Start(RequestConsent());
}

Routine ADsManager::RequestConsent() {
    Pending<Outcome> request = Outside().consent->Update(ParametersForDevice());
    co_await Answered(request);
    if (request->Result().Ok() && !Outside().consent->CanRequestAds()) {
        // The form's outcome takes the place of the update's, so the error passed on belongs to
        // whichever step ran last.
        request = Outside().consent->ShowFormIfRequired();
        co_await Answered(request);
    }
    OnConsentInfoUpdated(request->Result().error);
}

// An error or a permission leads to InitTimer; no error and no permission starts nothing.
void ADsManager::OnConsentInfoUpdated(const std::string& error) {
    if (!error.empty()) {
        VraUtils::VraDebugError("Admob: " + error);
        Start(InitTimer());
    } else if (Outside().consent->CanRequestAds()) {
        VraUtils::VraDebugWarning("Admob: Consent granted");
        Outside().adverts->SetMediationConsent(true, consentTextVersion);
        Start(InitTimer());
    }
}

Routine ADsManager::InitTimer() {
    // Checked before the delay only. Two timers can be waiting at once, which is why InitMobileAds
    // checks again.
    if (adsOff || admobInitialized) co_return;
    const auto delay = static_cast<float>(HelpFunctions::GetIntConfig(TAGsManager::admobInitDelay));
    co_await Seconds(delay);
    // Neither routine waits for the other, so failed analytics do not hold up the adverts.
    Start(InitAnalitycs());
    Start(InitMobileAds());
}

Routine ADsManager::InitAnalitycs() {
    Analytics& analytics = *Outside().analytics;
    const Pending<Outcome> check = analytics.CheckDependencies();
    co_await Answered(check);
    firebaseIsInitialized = check->Result().Ok();
    // None of the settings below is touched unless the dependencies resolved.
    if (!firebaseIsInitialized) {
        VraUtils::VraDebugError("Resolving the analytics service's dependencies failed: " + check->Result().error);
        co_return;
    }

    analytics.SetConsent(AnalyticsConsent::AdStorage, true);
    analytics.SetConsent(AnalyticsConsent::AnalyticsStorage, true);
    analytics.SetConsent(AnalyticsConsent::AdUserData, true);
    analytics.SetConsent(AnalyticsConsent::AdPersonalization, true);
    analytics.SetCollectionEnabled(true);
    analytics.SetUncaughtExceptionsFatal(true);
    analytics.SetCrashCollectionEnabled(true);
}

Routine ADsManager::InitMobileAds() {
    if (adsOff || admobInitialized || admobInitializationInProcess) co_return;
    // Set before the wait to turn away a second call, and cleared after it, so a failed start can
    // be tried again.
    admobInitializationInProcess = true;
    const Pending<std::optional<AdvertStatus>> request = Outside().adverts->Initialize();
    co_await Answered(request);
    admobInitializationInProcess = false;

    if (!request->Result()) {
        VraUtils::VraDebugWarning("Admob: Init Status failed");
        co_return;
    }
    LogAdapters(*request->Result());
    SetAdsInitialized(true);
}

void ADsManager::SetAdsInitialized(bool value) {
    // The event is raised only when the value changes; setting true twice raises it once.
    if (std::exchange(admobInitialized, value) != value) OnInitValueChanged.Raise(value);
}

void ADsManager::SetAdsAudio(bool started) const {
    if (started) Outside().adverts->SetApplicationVolume(AppController::Instance->MusicVolume());
}

} // namespace fennow
