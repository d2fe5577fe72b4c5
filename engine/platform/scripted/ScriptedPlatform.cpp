/*
 * Builds a `Platform` from scripted services, whose answers can be set, and offline or silent ones
 * for the rest. The result owns its services and is handed over by value.
 */
#include "engine/platform/scripted/ScriptedPlatform.h"

namespace engine {

Platform MakeScriptedPlatform() {
    // Crash reports and analytics are both given this one record, so it has to exist before either
    // is made.
    const auto crashRecord = std::make_shared<CrashRecord>();
    Platform platform;
    platform.preferences = std::make_unique<Preferences>();
    platform.audio = std::make_unique<SilentAudio>();
    platform.http = std::make_unique<ScriptedHttp>();
    platform.files = std::make_unique<ScriptedFiles>();
    platform.device = std::make_unique<ScriptedDevice>();
    platform.clock = std::make_unique<ScriptedClock>();
    platform.opener = std::make_unique<ScriptedOpener>();
    platform.remoteConfig = std::make_unique<ScriptedRemoteConfig>();
    platform.crashReports = std::make_unique<OfflineCrashReports>(crashRecord);
    platform.analytics = std::make_unique<OfflineAnalytics>(crashRecord);
    // The default `StoredText` starts empty and saves nothing, so an answer does not carry over to
    // the next platform.
    platform.consent = std::make_unique<OfflineConsent>(StoredText(), [](const auto& answer) { answer(true); });
    platform.adverts = std::make_unique<OfflineAdverts>();
    platform.push = std::make_unique<OfflinePush>();
    platform.notifications = std::make_unique<OfflineNotifications>();
    platform.storeReview = std::make_unique<OfflineStoreReview>();
    platform.assetPacks = std::make_unique<ScriptedAssetPacks>();
    return platform;
}

} // namespace engine
