/*
 * Turns events into text for the debug log and refreshes the state attached to crash reports. Each
 * EventParameter constructor reduces its value to text at once, so the logging code handles
 * strings only. LogEvent forwards to LogEventAssync, which drops the event unless the controller,
 * its advert state and the analytics service are all there.
 */
#include "core/AnalyticsManager.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Analytics.h"

#include <fmt/format.h>

namespace fennow {
namespace {

void SetCustomKeys(AppController& app) {
    // The caller has already checked that adsManager is set.
    const AdvertState& ads = *app.adsManager;
    const EventParameters keys = {
        {"currentSceneName", HelpFunctions::GetSceneName()},
        {"currentRouteName", app.CurrentStep()},
        {"levelToLoad", HelpFunctions::GetSceneName(app.levelToLoad)},
        {"loadSceneInProgress", app.loadSceneInProgress},
        {"adsInProcess", ads.adsInProcess},
        {"requestIntInProcess", ads.isRequestInterstitialInProcess},
        {"requestRewVideoInProcess", ads.isRequestRewardedVideoInProcess},
    };
    for (const EventParameter& key : keys) Outside().analytics->SetCustomKey(key.name, key.value);
}

} // namespace

EventParameter::EventParameter(std::string parameter, std::string_view text)
    : name(std::move(parameter)), value(text) {}
// Without this overload a string literal would choose the bool constructor, because a pointer
// converts to bool by a built-in conversion, which beats the one to string_view.
EventParameter::EventParameter(std::string parameter, const char* text) : name(std::move(parameter)), value(text) {}
EventParameter::EventParameter(std::string parameter, int number)
    : name(std::move(parameter)), value(std::to_string(number)) {}
EventParameter::EventParameter(std::string parameter, float number)
    : name(std::move(parameter)), value(FormatFloat(number)) {}
EventParameter::EventParameter(std::string parameter, bool flag) : name(std::move(parameter)), value(BoolText(flag)) {}

void AnalyticsManager::OnCreate() {
    // The first one created stays the shared instance; a later one is not destroyed but does not
    // replace it.
    if (!Instance) Instance = this;
}

void AnalyticsManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    LogEventAssync(eventName, parameters);
}

void AnalyticsManager::LogEventAssync(std::string_view eventName, const EventParameters& parameters) {
    // Despite its name the method does all its work before returning. An event that fails the
    // check below is lost, not queued.
    const Ref<AppController> app = AppController::Instance;
    if (!app || !app->adsManager || !app->adsManager->firebaseIsInitialized) return;
    try {
        // The keys are set first, so they describe the game at the moment of this event.
        SetCustomKeys(*app);
        std::string text = fmt::format("Log Event {} with parameters:\n", eventName);
        // Adds one line for each parameter: {"LevelIndex", 5} becomes `{LevelIndex, 5}`.
        for (const EventParameter& parameter : parameters)
            text += "{" + parameter.name + ", " + parameter.value + "}\n";
        VraUtils::VraDebugWarning(text);
    } catch (const std::exception&) {
        // A failure to log is reported and goes no further, so it cannot interrupt the game code
        // that raised the event.
        VraUtils::VraDebugError("Error AnalyticsManager log");
    }
}

} // namespace fennow
