#pragma once

#include "core/config/CrossPromoGame.h"
#include "core/config/RemoteKeys.h"

#include <map>

namespace engine {
enum class ConfigOrigin;
}

namespace fennow {

/// The values that the maker can change after release. Each is the one fetched in this run, else the one last fetched
/// in an earlier run, else the built-in default. Read them through core/helpers/Config.h.
class TAGsManager final : public Component, public RemoteKeys {
public:
    /// Nothing for a key that is neither registered nor fetched.
    std::optional<std::string> getTAGsValue(std::string_view key) const;
    std::optional<std::string> GetDefaultValue(std::string_view key) const;
    /// Null when the fetched list has no such game.
    const CrossPromoGame* GetCrossPromoGame(std::string_view packageName) const;

    /// The fetch has ended, whatever came of it.
    bool isConfigFetched = false;
    std::map<std::string, CrossPromoGame, std::less<>> galleryGamesInfo;

private:
    void OnCreate() override;

    void AddDefaultValues();
    Routine InitializeService();
    Routine Fetch();
    void ApplyRemoteSettings(ConfigOrigin origin);
    void SaveRemoteSettings() const;
    void SetCrossPromoGames(std::string_view key);
    void DownloadImage(CrossPromoGame& game, const std::string& MediaUrl, bool isGalleryImage);

    std::map<std::string, std::string, std::less<>> defaultValues;
};

} // namespace fennow
