#pragma once

#include "core/GameSettings.h"

#include <optional>

namespace fennow {

/// The part of AppController that keeps the player's choices in the preferences.
class PlayerSettings {
public:
    /// From 0 to 1.
    float MusicVolume();
    void SetMusicVolume(float volume);
    float SoundVolume();
    void SetSoundVolume(float volume);
    /// Silences the game, or ends the silence, without touching the stored volumes.
    void MuteVolume(bool mute);

    GameSettings::UISize UISize();
    void SetUISize(GameSettings::UISize size);
    float GetUIScale();

    std::string ScopeColor() const;
    void SetScopeColor(const std::string& color);
    bool ShallShowLeaderboard() const;
    void SetShallShowLeaderboard(bool show);

private:
    std::optional<float> musicVolume;
    std::optional<float> soundVolume;
    GameSettings::UISize currentSize = GameSettings::UISize::Null;
};

} // namespace fennow
