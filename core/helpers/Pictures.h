#pragma once

#include "core/Prelude.h"
#include "engine/assets/Texture.h"

namespace fennow::HelpFunctions {

SpritePtr GetSpriteFromTexture(const TexturePtr& texture);
/// Width over height of the image's texture. Throws when it shows none.
float GetImageAspectRatio(const Ref<Image>& image);
/// Empty when the object shows no sprite.
std::string GetSpriteName(const Ref<Object>& object);

void ResizeComponentByAspect(const Ref<Object>& object, float factor, bool useNativeSize);
void ResizeComponentByAspect(const Ref<Object>& object, float width, float height, float factor);

/// Whether more than half of either rectangle is covered by the other. Here x and y are a rectangle's centre.
bool RectOverlap(const Bounds& first, const Bounds& second);

} // namespace fennow::HelpFunctions
