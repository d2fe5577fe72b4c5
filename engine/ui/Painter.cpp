/*
 * Turns one local rectangle into a quad for the draw list, skipping what cannot be seen, and
 * derives painters whose quads are shapes in a single colour.
 */
#include "engine/ui/Painter.h"

namespace engine {

void Painter::Draw(const Bounds& area, const TexturePtr& texture, const Bounds& source, const Color& color,
                   Material material, const ToneRampPtr& tones) const {
    // A silhouette takes only the alpha of the given colour: 0.5 under a tint of 0.5 gives 0.25.
    const Color shown = silhouette ? tint.WithAlpha(tint.a * color.a) : tint * color;
    const Bounds onScreen = toWorld * area;
    // The negated test also drops an alpha that is not a number.
    if (!(shown.a > 0) || area.IsEmpty() || onScreen.Intersection(clip).IsEmpty()) return;
    // What a division by zero has placed would upset the renderer, and never equal the last frame's picture.
    if (!std::isfinite(onScreen.width + onScreen.height)) return;
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();
    const std::array corners{toWorld * low, toWorld * Vec2{high.x, low.y}, toWorld * high,
                             toWorld * Vec2{low.x, high.y}};
    const Material drawn = silhouette ? Material::Silhouette : material;
    list.quads.push_back({texture, source, corners, clip, shown, drawn, drawn == Material::Toned ? tones : nullptr});
}

Painter Painter::Echo(Vec2 offset, const Color& color) const {
    // The shift is applied before toWorld, so it turns and scales with the object.
    return {list, toWorld * Matrix::Of(offset, 0, {1, 1}), clip, color.WithAlpha(color.a * tint.a), true};
}

} // namespace engine
