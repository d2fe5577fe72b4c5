/*
 * Fetches the remote values, answers lookups and keeps the list of promoted games. OnCreate fills
 * defaultValues from the built-in table and the preferences, then starts the requests; when the
 * fetch is answered, ApplyRemoteSettings raises isConfigFetched, reads the games and, after a
 * fresh answer, stores the values for the next run. Lookups work at any time after OnCreate: they
 * ask the service first and defaultValues second. Pictures of the games arrive later, each on its
 * own.
 */
#include "core/config/TAGsManager.h"

#include "core/Deployment.h"
#include "core/VraUtils.h"
#include "core/config/JsonHelper.h"
#include "core/config/RemoteDefaults.h"
#include "core/helpers/ImageCache.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/RemoteConfig.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using namespace VraUtils;

RemoteConfig& Remote() {
    return *Outside().remoteConfig;
}

/// Tells the server which store this build is for.
ConfigAttributes ApplicationAttributes() {
    // The flags are text, and isGooglePlay is the one set to "true".
    return {{"isXbox", "false"},   {"isWinStore", "false"},  {"isHuawei", "false"},
            {"isAmazon", "false"}, {"isGooglePlay", "true"}, {"isStandalone", "false"},
            {"isSteam", "false"},  {"isMacStore", "false"},  {"isIOS", "false"}};
}

// Gives an empty list for empty text, for JSON without an "Items" array and for text that does not
// parse; the last is also logged as an error.
std::vector<CrossPromoGame> ParseGames(std::string_view text, std::string_view key) {
    if (text.empty()) return {};
    try {
        return JsonHelper::FromJson<CrossPromoGame>(text, key).value_or(std::vector<CrossPromoGame>());
    } catch (const std::runtime_error& failure) {
        VraDebugError(fmt::format("TAGsManager : {}", failure.what()));
        return {};
    }
}

} // namespace

// The defaults have to be filled before the fetch is answered, because storing the settings walks
// their keys.
void TAGsManager::OnCreate() {
    AddDefaultValues();
    Start(InitializeService());
    Start(Fetch());
}

void TAGsManager::AddDefaultValues() {
    defaultValues = BuiltInRemoteDefaults();
    // A value stored by an earlier run replaces the built-in one. If HintTimeout was stored as
    // "45", the built-in "30" is not used.
    for (auto& [key, value] : defaultValues) value = Prefs().GetString(key, value);
}

Routine TAGsManager::InitializeService() {
    const Pending<Outcome> request = Remote().Initialize(Deployment::remoteConfigEnvironment);
    co_await Answered(request);
    // A failure is only logged; lookups can still fall back on defaultValues.
    if (!request->Result().Ok()) VraDebugWarning(request->Result().error);
}

Routine TAGsManager::Fetch() {
    const Pending<ConfigOrigin> request = Remote().Fetch({}, ApplicationAttributes());
    co_await Answered(request);
    ApplyRemoteSettings(request->Result());
}

std::optional<std::string> TAGsManager::getTAGsValue(std::string_view key) const {
    std::optional<std::string> value = Remote().GetString(key);
    // An empty fetched value counts as missing, so the server cannot blank a setting: the stored
    // or built-in value is used instead.
    if (value->empty()) value = GetDefaultValue(key);
    VraDebugOut(fmt::format("TAGsManager : TAGs was loaded | currTAG:key = {}:{}", value.value_or(""), key));
    return value;
}

std::optional<std::string> TAGsManager::GetDefaultValue(std::string_view key) const {
    VraDebugOut("TAGsManager : TAGs not updated -> load default");
    const auto entry = defaultValues.find(key);
    if (entry == defaultValues.end()) {
        VraDebugOut(fmt::format("ERROR : TAGsManager : getTAGsValue - {} - no such key in _defaultValues", key));
        return std::nullopt;
    }
    VraDebugOut(fmt::format("TAGsManager : _defaultValues | currTAG:key = {}:{}", entry->second, key));
    return entry->second;
}

// Only a Remote answer is written to the preferences. The flag is raised for each origin, Default
// included, so AwaitRemoteConfig also ends early when the fetch brought nothing.
void TAGsManager::ApplyRemoteSettings(ConfigOrigin origin) {
    isConfigFetched = true;
    switch (origin) {
    case ConfigOrigin::Default: VraDebugOut("No settings loaded this session; using default values."); break;
    case ConfigOrigin::Cached:
        VraDebugOut("No settings loaded this session; using cached values from a previous session.");
        SetCrossPromoGames(promo_galleryGamesInfo);
        break;
    case ConfigOrigin::Remote:
        VraDebugOut("New settings loaded this session; update values accordingly.");
        SetCrossPromoGames(promo_galleryGamesInfo);
        SaveRemoteSettings();
        break;
    }
}

void TAGsManager::SaveRemoteSettings() const {
    // Walks the keys that have defaults. An empty value is skipped, which leaves what an earlier
    // run stored. This run's defaultValues stay as they are; the stored values enter them at the
    // next start.
    for (const auto& [key, unused] : defaultValues)
        if (const std::string value = Remote().GetString(key); !value.empty()) Prefs().SetString(key, value);
}

void TAGsManager::SetCrossPromoGames(std::string_view key) {
    // The fallback "{}" parses to an object without "Items" and so gives no games, whereas an
    // empty text leads to the default.
    std::string text = Remote().GetString(key, "{}");
    if (text.empty()) text = GetDefaultValue(key).value_or("");
    for (const CrossPromoGame& record : ParseGames(text, key)) {
        // The first record of a package wins. A second one with the same name is logged and
        // skipped, so its pictures are not requested.
        const auto [entry, isNew] = galleryGamesInfo.emplace(record.PackageName, record);
        if (!isNew) {
            VraDebugError(fmt::format("TAGsManager : {} names \"{}\" twice", key, record.PackageName));
            continue;
        }
        DownloadImage(entry->second, record.GalleryCrosspromoImage, true);
        DownloadImage(entry->second, record.StartCrosspromoImage, false);
    }
}

void TAGsManager::DownloadImage(CrossPromoGame& game, const std::string& MediaUrl, bool isGalleryImage) {
    if (MediaUrl.empty()) return;
    // The callback below keeps this reference until the picture arrives. That works because
    // std::map does not move its entries when others are added; erasing an entry during a
    // download, or switching to a container that moves its elements, would leave the reference
    // dangling.
    SpritePtr& picture = isGalleryImage ? game.GalleryCrosspromoSprite : game.StartCrosspromoSprite;
    // The flag in the version key keeps the versions of a game's two pictures apart.
    const HelpFunctions::CachedImage image{MediaUrl, HelpFunctions::GetImageCachePath(MediaUrl),
                                           game.PackageName + "_version_" + BoolText(isGalleryImage), game.Version};
    Start(HelpFunctions::FetchCachedImage(this, image, [&picture](SpritePtr loaded) { picture = std::move(loaded); }));
}

const CrossPromoGame* TAGsManager::GetCrossPromoGame(std::string_view packageName) const {
    const auto entry = galleryGamesInfo.find(packageName);
    // An empty name gives null even if a record without a package name was stored. The pointer
    // leads into galleryGamesInfo, and its sprites may still be empty.
    return packageName.empty() || entry == galleryGamesInfo.end() ? nullptr : &entry->second;
}

} // namespace fennow
