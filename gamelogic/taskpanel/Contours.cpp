/*
 * Builds new sprites by passing each pixel of a texture through a colour function, giving a flat
 * shape or a grey picture. The source texture is only read.
 */
#include "gamelogic/taskpanel/Contours.h"

namespace fennow::HelpFunctions {
namespace {

template <class Paint>
SpritePtr Repainted(const Texture& texture, const Paint& paint) {
    Pixels pixels = texture.Read();
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) pixels.Set(x, y, paint(pixels.At(x, y)));
    return MakeSprite(std::make_shared<Texture>(texture.Name() + "_contour", std::move(pixels)));
}

} // namespace

SpritePtr GenerateContour(const Texture& texture, float alphaThreshold, const Color& paintColor) {
    // The comparison is strict: with a threshold of 0.8, an alpha of 0.8 turns transparent and
    // 0.81 fully opaque.
    return Repainted(texture,
                     [&](const Color& pixel) { return paintColor.WithAlpha(pixel.a > alphaThreshold ? 1 : 0); });
}

SpritePtr GenerateGrayscaleContour(const Texture& texture) {
    return Repainted(texture, [](const Color& pixel) {
        // The weights add up to 1, so white stays white; pure green becomes a grey of 0.587.
        const float brightness = 0.299f * pixel.r + 0.587f * pixel.g + 0.114f * pixel.b;
        return Color{brightness, brightness, brightness, pixel.a};
    });
}

} // namespace fennow::HelpFunctions
