#include "engine/assets/Texture.h"

namespace engine {

Texture::Texture(std::string textureName, Pixels picture)
    : name(std::move(textureName)), size{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())},
      opaque(picture.IsOpaque()), pixels(std::move(picture)) {}

TexturePtr Texture::Decode(std::string name, std::string bytes) {
    std::optional<Pixels> decoded = Pixels::Decode(bytes);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), std::move(*decoded));
    if (texture->opaque) texture->file = std::move(bytes);
    return texture;
}

const Pixels& Texture::Read() const {
    if (!pixels) pixels = Pixels::Decode(file);
    return pixels.value();
}

void Texture::SaveMemory() const {
    if (!file.empty()) pixels.reset();
}

SpritePtr MakeSprite(const TexturePtr& texture) {
    return texture ? MakeSprite(texture, Bounds::Between({}, texture->Size())) : nullptr;
}

SpritePtr MakeSprite(const TexturePtr& texture, const Bounds& region, const Margins& border) {
    if (!texture) return nullptr;
    const Bounds inside = region.Intersection(Bounds::Between({}, texture->Size()));
    return std::make_shared<const Sprite>(Sprite{texture->Name(), texture, inside, border});
}

} // namespace engine
