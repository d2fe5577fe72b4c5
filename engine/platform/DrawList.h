#pragma once

#include "engine/assets/Texture.h"

#include <array>

namespace engine {

/// How a texture's own colours are used.
enum class Material {
    Normal,
    /// The brightness alone, in the cool and dim tones of moonlight.
    Grey,
    /// Only the shape counts: every pixel is white.
    Silhouette,
    /// Added to what lies beneath, like light.
    Glow
};

constexpr std::array<std::string_view, 4> EnumNames(Material) {
    return {"Normal", "Grey", "Silhouette", "Glow"};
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

    bool operator==(const Quad&) const = default;
};

/// One picture of the screen, from back to front over black.
struct DrawList {
    std::vector<Quad> quads;

    bool operator==(const DrawList&) const = default;
    void Clear() { quads.clear(); }
};

} // namespace engine
