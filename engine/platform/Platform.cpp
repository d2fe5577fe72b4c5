/*
 * Owns the services and, once a frame, pumps those that deliver answers later. A platform may
 * leave members empty; Pump passes over them.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/AddressOpener.h"
#include "engine/platform/Adverts.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AssetPacks.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Consent.h"
#include "engine/platform/CrashReports.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Push.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/StoreReview.h"
#include "engine/platform/WallClock.h"

namespace engine {

// These are defaulted here, not in the header, because destroying a unique_ptr needs the complete
// type, and the header only declares the services.
Platform::Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;
Platform::~Platform() = default;

void Platform::Pump() {
    // The pointers are gathered before the first Pump, so no service may be replaced while answers
    // are being handed out. A new member that derives from Service must be added here, or its
    // answers never arrive.
    Service* const services[] = {http.get(),        files.get(),     opener.get(),  remoteConfig.get(),
                                 analytics.get(),   consent.get(),   adverts.get(), notifications.get(),
                                 storeReview.get(), assetPacks.get()};
    for (Service* service : services) {
        if (service) service->Pump();
    }
}

} // namespace engine
