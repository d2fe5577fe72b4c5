#pragma once

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/SilentAudio.h"
#include "engine/platform/offline/OfflineAdverts.h"
#include "engine/platform/offline/OfflineAnalytics.h"
#include "engine/platform/offline/OfflineConsent.h"
#include "engine/platform/offline/OfflineCrashReports.h"
#include "engine/platform/offline/OfflineNotifications.h"
#include "engine/platform/offline/OfflinePush.h"
#include "engine/platform/offline/OfflineStoreReview.h"
#include "engine/platform/scripted/ScriptedAssetPacks.h"
#include "engine/platform/scripted/ScriptedClock.h"
#include "engine/platform/scripted/ScriptedDevice.h"
#include "engine/platform/scripted/ScriptedFiles.h"
#include "engine/platform/scripted/ScriptedHttp.h"
#include "engine/platform/scripted/ScriptedOpener.h"
#include "engine/platform/scripted/ScriptedRemoteConfig.h"

namespace engine {

/// A platform in memory, made of the classes included above. It has no threads: every answer comes in the next
/// `Pump`, unless the service's answers are held. Its consent form agrees at once.
Platform MakeScriptedPlatform();

/// Reaches a service's public fields, which hold its answers and, after those, what it was told:
/// `As<ScriptedHttp>(platform.http).Serve(address, body)`. Throws when the service is of another class.
template <class Concrete, class Interface>
Concrete& As(const std::unique_ptr<Interface>& service) {
    return dynamic_cast<Concrete&>(*service);
}

} // namespace engine
