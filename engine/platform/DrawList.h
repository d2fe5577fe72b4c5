#pragma once

#include "engine/assets/Texture.h"

#include <array>
#include <memory>

namespace engine {

/// A colour for each brightness of a picture, from black (0) to white (255). Its opacity is not used.
using ToneRamp = std::array<Pixels::Rgba, 256>;
using ToneRampPtr = std::shared_ptr<const ToneRamp>;

/// How a texture's own colours are used.
enum class Material {
    Normal,
    /// Each pixel's brightness, (299 red + 587 green + 114 blue) / 1000 in bytes, is shown in the colour that the
    /// quad's tone ramp gives it, or as that grey when the quad has no ramp. The pixel keeps its opacity.
    Toned,
    /// Only the shape counts: every pixel is white.
    Silhouette,
    /// Added to what lies beneath, like light.
    Glow
};

constexpr std::array<std::string_view, 4> EnumNames(Material) {
    return {"Normal", "Toned", "Silhouette", "Glow"};
}

/// A part of a texture, or a plain colour, on the screen.
struct Quad {
    /// Null for a plain colour.
    TexturePtr texture;
    /// In the texture's pixels, from its bottom left.
    Bounds source;
    /// Screen pixels: bottom left, bottom right, top right, top left.
    std::array<Vec2, 4> corners;
    Bounds clip;
    Color color;
    Material material = Material::Normal;
    /// Used by the toned material only.
    ToneRampPtr tones;

    bool operator==(const Quad&) const = default;
};

/// One picture of the screen, from back to front over black.
struct DrawList {
    std::vector<Quad> quads;

    bool operator==(const DrawList&) const = default;
    void Clear() { quads.clear(); }
};

} // namespace engine
