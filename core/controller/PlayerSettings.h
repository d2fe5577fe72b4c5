#pragma once

#include "core/GameSettings.h"

namespace fennow {

/// The part of AppController that keeps the player's choices in the preferences.
class PlayerSettings {
public:
    /// From 0 to 1.
    float MusicVolume() const;
    void SetMusicVolume(float volume);
    float SoundVolume() const;
    void SetSoundVolume(float volume);
    /// Silences the game, or ends the silence, without touching the stored volumes. Defined in core/ui/ with the
    /// audio that it applies to.
    void MuteVolume(bool mute);

    GameSettings::UISize UISize() const;
    void SetUISize(GameSettings::UISize size);
    float GetUIScale() const;

    std::string ScopeColor() const;
    void SetScopeColor(const std::string& color);
    bool ShallShowLeaderboard() const;
    void SetShallShowLeaderboard(bool show);

private:
    bool musicMuted = false;
    bool soundMuted = false;
};

} // namespace fennow
