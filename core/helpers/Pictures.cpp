/*
 * Reads what an Image shows, scales an object's rect and tests two rectangles for overlap. A
 * missing sprite is an error for the aspect ratio but only an empty name in GetSpriteName.
 */
#include "core/helpers/Pictures.h"

#include "engine/ui/Image.h"

#include <stdexcept>

namespace fennow::HelpFunctions {
namespace {

// Moves x and y from the centre to the corner: a centre of 10 with a width of 4 starts at 8.
Bounds AroundCenter(const Bounds& centred) {
    return {centred.x - centred.width / 2, centred.y - centred.height / 2, centred.width, centred.height};
}

float Area(const Bounds& bounds) {
    return bounds.width * bounds.height;
}

} // namespace

SpritePtr GetSpriteFromTexture(const TexturePtr& texture) {
    return MakeSprite(texture);
}

float GetImageAspectRatio(const Ref<Image>& image) {
    if (!image->sprite) throw std::runtime_error(image->Owner()->Path() + " shows no picture");
    const Vec2 size = image->sprite->texture->Size();
    return size.x / size.y;
}

std::string GetSpriteName(const Ref<Object>& object) {
    const Ref<Image> image = object->Get<Image>();
    return image && image->sprite ? image->sprite->name : "";
}

void ResizeComponentByAspect(const Ref<Object>& object, float factor, bool useNativeSize) {
    // This comes first because the factor multiplies whatever relative size the rect has by then.
    if (const Ref<Image> image = object->Get<Image>(); image && useNativeSize) image->SetNativeSize();
    object->Rect().SetRelativeSize(object->Rect().RelativeSize() * factor);
}

void ResizeComponentByAspect(const Ref<Object>& object, float width, float height, float factor) {
    object->Rect().SetRelativeSize(Vec2{width, height} * factor);
}

bool RectOverlap(const Bounds& first, const Bounds& second) {
    const Bounds overlap = AroundCenter(first).Intersection(AroundCenter(second));
    // Half of the smaller area decides for both: a 2 by 2 square inside a 10 by 10 one overlaps by
    // 4, more than 2. Exactly half is not enough.
    return !overlap.IsEmpty() && Area(overlap) > std::min(Area(first), Area(second)) / 2;
}

} // namespace fennow::HelpFunctions
