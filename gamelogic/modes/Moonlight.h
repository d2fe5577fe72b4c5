#pragma once

// The colours of the night mode. The level picture is shown by its brightness alone, and this ramp turns each
// brightness into moonlight. It depends on nothing but the standard library, so that the art build judges each room at
// night by the very tones that the game shows.

#include <array>
#include <cmath>
#include <cstdint>

namespace fennow {

struct MoonTone {
    std::uint8_t r = 0, g = 0, b = 0;
};

/// Each brightness of a grey picture as moonlight shows it: darker, most of all in the middle tones, and bluer, so that
/// night falls on the picture; the darkest parts keep a little blue light and never turn black.
inline const std::array<MoonTone, 256>& MoonlightRamp() {
    static const std::array<MoonTone, 256> tones = [] {
        constexpr float fall = 1.5f;
        constexpr std::array<float, 3> darkest{10, 15, 28}, brightest{156, 180, 214};
        std::array<MoonTone, 256> made{};
        for (int grey = 0; grey < 256; ++grey) {
            const float share = std::pow(grey / 255.f, fall);
            const auto channel = [&](int i) {
                return static_cast<std::uint8_t>(std::nearbyint(darkest[i] + (brightest[i] - darkest[i]) * share));
            };
            made[grey] = {channel(0), channel(1), channel(2)};
        }
        return made;
    }();
    return tones;
}

/// The brightness, 0 to 255, under which the picture's toned material looks a pixel of 8-bit channels up in a ramp.
constexpr int ToneIndex(int r, int g, int b) {
    return (r * 299 + g * 587 + b * 114) / 1000;
}

/// A pixel of the level picture as the night mode shows it.
inline MoonTone ByMoonlight(int r, int g, int b) {
    return MoonlightRamp()[ToneIndex(r, g, b)];
}

} // namespace fennow
