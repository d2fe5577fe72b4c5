/*
 * Keeps the player's choices in the preferences and reads them back on each call, so no copy has
 * to be kept in step. The two mute flags are the exception: they live only in memory, and while
 * one is set its volume getter answers 0 and leaves the stored value alone. The UI size is stored
 * by its enum name, and the scale is derived from that size.
 */
#include "core/controller/PlayerSettings.h"

#include "core/Prelude.h"
#include "engine/Services.h"

namespace fennow {

using Size = GameSettings::UISize;

float PlayerSettings::MusicVolume() const {
    return musicMuted ? 0 : Prefs().GetFloat("MusicVolume", GameSettings::startMusicVolume);
}

void PlayerSettings::SetMusicVolume(float volume) {
    // Choosing a volume ends the mute; otherwise the getter would go on returning 0.
    musicMuted = false;
    Prefs().SetFloat("MusicVolume", volume);
}

float PlayerSettings::SoundVolume() const {
    return soundMuted ? 0 : Prefs().GetFloat("SoundVolume", GameSettings::startSoundVolume);
}

void PlayerSettings::SetSoundVolume(float volume) {
    soundMuted = false;
    Prefs().SetFloat("SoundVolume", volume);
}

Size PlayerSettings::UISize() const {
    const std::string stored = Prefs().GetString("UISize", "Default");
    for (const Size size : {Size::Small, Size::Medium, Size::Big})
        if (stored == EnumName(size)) return size;
    // Nothing stored gives Medium, while an unknown name gives Null, which GetUIScale turns into
    // 1.
    return stored == "Default" ? Size::Medium : Size::Null;
}

void PlayerSettings::SetUISize(Size size) {
    Prefs().SetString("UISize", EnumName(size));
}

float PlayerSettings::GetUIScale() const {
    switch (UISize()) {
    case Size::Small: return 0.4f;
    case Size::Medium: return 0.6f;
    case Size::Big: return 0.8f;
    default: return 1;
    }
}

std::string PlayerSettings::ScopeColor() const {
    return Prefs().GetString("ScopeColor", "none");
}

void PlayerSettings::SetScopeColor(const std::string& color) {
    Prefs().SetString("ScopeColor", color);
}

bool PlayerSettings::ShallShowLeaderboard() const {
    return Prefs().GetInt("ShowLeaderboard") != 0;
}

void PlayerSettings::SetShallShowLeaderboard(bool show) {
    if (show != ShallShowLeaderboard()) Prefs().SetInt("ShowLeaderboard", show ? 1 : 0);
}

} // namespace fennow
