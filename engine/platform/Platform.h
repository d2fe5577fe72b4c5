#pragma once

#include <memory>

namespace engine {

class AddressOpener;
class Adverts;
class Analytics;
class AssetPacks;
class Audio;
class Consent;
class CrashReports;
class Device;
class Files;
class Http;
class Notifications;
class Preferences;
class Push;
class RemoteConfig;
class StoreReview;
class WallClock;

/// Everything outside the game; include the header of each service that you call.
/// No member refers to another, so any of them can be replaced, or taken from another platform.
struct Platform {
    Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;
    ~Platform();

    /// Call at the start of each frame: hands out the services' answers.
    void Pump();

    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Http> http;
    std::unique_ptr<Files> files;
    std::unique_ptr<Device> device;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<AddressOpener> opener;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<CrashReports> crashReports;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Consent> consent;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Push> push;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<AssetPacks> assetPacks;
};

} // namespace engine
