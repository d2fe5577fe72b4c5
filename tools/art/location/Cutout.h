#pragma once

#include "tools/art/location/Canvas.h"
#include "tools/art/svg/Excerpts.h"

namespace art {

/// The three unlit layers of one marked group, all of the same area.
struct Cutout {
    Patch shading;
    Patch picture;
    Patch screen;

    /// Draws a group, and parts the thing itself from its shadows.
    static Cutout Of(pugi::xml_node group, const Excerpts& excerpts, const Rect& area);

    /// Takes in scenery that is painted later. Where that is solid it joins the screen. Where it is only a veil, such
    /// as haze or a soft shadow, it tints the layers instead: the background has it too, and it must not show twice.
    void Cover(const Bitmap& scenery, const Canvas& canvas);

    /// Takes in later scenery that has a blend mode, which is never solid.
    void Blend(const Bitmap& scenery, cairo_operator_t blend, const Canvas& canvas);

    /// Drops the parts of the screen that are farther than `play` from both the picture and the shading.
    void TrimScreen(int play);

    float CoveredShare() const;
};

/// The thing itself, unshaded and upright if it is one of the shared objects, fitted into a square.
Bitmap DrawIcon(pugi::xml_node group, const Excerpts& excerpts, const Canvas& canvas, int size);

/// What the group draws without its shadows.
Patch RenderBody(pugi::xml_node group, const Excerpts& excerpts, const Rect& area);

} // namespace art
