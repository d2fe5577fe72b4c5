/*
 * Turns a hit point into a texture pixel and accepts the hit if a pixel around it is opaque
 * enough. IsRaycastLocationValid first makes the point count from the rectangle's lower left
 * corner, IntoSprite then undoes the stretching one axis at a time, and IsOpaqueNear searches a
 * square whose half width comes from Reach.
 */
#include "gamelogic/items/RaycastMask.h"

#include "core/VraUtils.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"

namespace fennow {
namespace {

/// Along one axis, from a distance into the rectangle to a distance into the sprite, whose borders keep their size.
float IntoSprite(float at, float shown, float drawn, float nearBorder, float farBorder) {
    // With 300 shown, 100 drawn and borders of 20, 10 stays 10, 290 becomes 100 - 10 = 90, and 150
    // becomes 20 + 130 / 260 * 60 = 50.
    if (at < nearBorder) return at;
    if (at > shown - farBorder) return drawn - (shown - at);
    const float borders = nearBorder + farBorder;
    return nearBorder + (at - nearBorder) / (shown - borders) * (drawn - borders);
}

/// In texture pixels: about a fifth of an inch, and less as the player zooms in.
int Reach() {
    constexpr float reachesToTheInch = 5;
    // While a puzzle is present the reach is one pixel, whatever the zoom. Otherwise 320 dpi at
    // zoom 2 gives 320 / (5 * 2) = 32.
    if (GameLogicPuzzle::Instance) return 1;
    const Ref<Object> panel = Find("LevelPanel");
    const float zoom = panel ? panel->GetAbove<Canvas>()->ScaleFactor() : 1;
    return TruncateToInt(GUIParameters::Instance->dpi / (reachesToTheInch * zoom));
}

bool IsOpaqueNear(const Pixels& pixels, Vec2 point, int reach, float threshold) {
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    // The square is cut to the texture's edges, so a point outside can still match if its square
    // overlaps the texture.
    for (int row = std::max(y - reach, 0); row <= std::min(y + reach, pixels.Height() - 1); ++row)
        for (int column = std::max(x - reach, 0); column <= std::min(x + reach, pixels.Width() - 1); ++column)
            if (pixels.At(column, row).a > threshold) return true;
    return false;
}

} // namespace

void RaycastMask::Describe(Schema<RaycastMask>& schema) {
    schema.Field("alphaThreshhold", &RaycastMask::alphaThreshhold);
}

bool RaycastMask::IsRaycastLocationValid(Vec2 sp, bool isCalledFormBackCatherScript) {
    const SpritePtr sprite = Get<Image>()->sprite;
    // Decided before the texture is read, so a threshold of 0 also works with an unreadable
    // texture.
    if (alphaThreshhold == 0 || !sprite) return true;
    const Bounds shown = Rect().LocalBounds();
    const Vec2 at = isCalledFormBackCatherScript ? sp : Rect().ToLocal(sp) - shown.Min();
    const Margins& border = sprite->border;
    const Vec2 inSprite{IntoSprite(at.x, shown.width, sprite->region.width, border.left, border.right),
                        IntoSprite(at.y, shown.height, sprite->region.height, border.bottom, border.top)};
    const int reach = Reach();
    try {
        return IsOpaqueNear(sprite->texture->Read(), sprite->region.Min() + inSprite, reach, alphaThreshhold);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError("RaycastMask: Texture " + sprite->texture->Name() +
                                " is not readable with exeption: " + failure.what());
        Remove();
        return false;
    }
}

} // namespace fennow
