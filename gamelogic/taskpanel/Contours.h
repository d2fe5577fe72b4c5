#pragma once

#include "core/Prelude.h"
#include "engine/assets/Texture.h"

namespace fennow::HelpFunctions {

/// The picture's shape in one flat colour: every pixel whose alpha is above the threshold.
SpritePtr GenerateContour(const Texture& texture, float alphaThreshold, const Color& paintColor);
SpritePtr GenerateGrayscaleContour(const Texture& texture);

} // namespace fennow::HelpFunctions
