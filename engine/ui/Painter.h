#pragma once

#include "engine/platform/DrawList.h"

namespace engine {

/// Draws for one graphic, in its object's local coordinates. Masks and group opacity are already taken care of.
struct Painter {
    DrawList& list;
    Matrix toWorld;
    Bounds clip;
    /// Multiplied into every colour.
    Color tint;
    /// For outlines and shadows: only shapes are drawn, in the colour of the tint.
    bool silhouette = false;

    /// `source` is in the texture's pixels. Without a texture the area is filled with the colour.
    void Draw(const Bounds& area, const TexturePtr& texture, const Bounds& source, const Color& color,
              Material material = Material::Normal, const ToneRampPtr& tones = nullptr) const;
    /// A painter of silhouettes, shifted by an offset in local units.
    Painter Echo(Vec2 offset, const Color& color) const;
};

} // namespace engine
