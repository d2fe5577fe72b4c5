#pragma once

#include "tools/art/image/Colour.h"

#include <array>
#include <cmath>

namespace art {

/// A colour as the eye orders it: lightness from 0 to 100, and two axes of hue and saturation (CIELAB, daylight).
struct Lab {
    float lightness = 0, a = 0, b = 0;
};

/// An sRGB channel, 0 to 1, as light.
inline float Linear(float channel) {
    return channel <= .04045f ? channel / 12.92f : std::pow((channel + .055f) / 1.055f, 2.4f);
}

/// From linear red, green and blue.
inline Lab ToLab(const std::array<float, 3>& linear) {
    const auto [r, g, b] = linear;
    const float x = (.4124f * r + .3576f * g + .1805f * b) / .9505f, y = .2126f * r + .7152f * g + .0722f * b,
                z = (.0193f * r + .1192f * g + .9505f * b) / 1.089f;
    const auto f = [](float t) { return t > .008856f ? std::cbrt(t) : 7.787f * t + 16.f / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// A colour of a picture, whatever its opacity, as it would look solid.
inline Lab ToLab(const Colour& premultiplied) {
    const Colour colour = premultiplied.Opaque();
    return ToLab(std::array<float, 3>{Linear(colour.r), Linear(colour.g), Linear(colour.b)});
}

} // namespace art
