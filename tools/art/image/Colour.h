#pragma once

#include <algorithm>

namespace art {

/// Channels run from 0 to 1 and are premultiplied by alpha.
struct Colour {
    float r = 0, g = 0, b = 0, a = 0;

    Colour operator+(const Colour& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Colour operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }

    /// The same hue at full strength; black if there is none.
    Colour Opaque() const {
        if (a <= 0) return {0, 0, 0, 1};
        return {std::clamp(r / a, 0.f, 1.f), std::clamp(g / a, 0.f, 1.f), std::clamp(b / a, 0.f, 1.f), 1};
    }
    Colour Over(const Colour& below) const { return *this + below * (1 - a); }

    /// Tints what is below and leaves its alpha alone.
    Colour Atop(const Colour& below) const { return *this * below.a + below * (1 - a); }
};

inline Colour Mix(const Colour& from, const Colour& to, float share) {
    return from * (1 - share) + to * share;
}

} // namespace art
