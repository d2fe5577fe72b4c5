#pragma once

#include "engine/assets/Pixels.h"

#include <memory>

namespace engine {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that can be drawn. It never changes; another picture is another texture.
class Texture final {
public:
    Texture(std::string textureName, Pixels picture);
    /// From the bytes of a PNG or JPEG file; null when they are no picture. Any thread may call this.
    static TexturePtr Decode(std::string name, std::string bytes);

    const std::string& Name() const { return name; }
    Vec2 Size() const { return size; }
    bool IsOpaque() const { return opaque; }
    const Pixels& Read() const;
    /// A picture that came from a file goes back to being that file until it is next read.
    void SaveMemory() const;

private:
    std::string name;
    Vec2 size;
    bool opaque;
    std::string file;
    mutable std::optional<Pixels> pixels;
};

/// A named part of a texture.
struct Sprite {
    std::string name;
    TexturePtr texture;
    /// In the texture's pixels, from its bottom left.
    Bounds region;
    /// The edges that keep their size when the sprite is drawn sliced.
    Margins border;

    Vec2 Size() const { return region.Size(); }
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// Named like the texture, and null without one. The region is held inside the texture.
SpritePtr MakeSprite(const TexturePtr& texture);
SpritePtr MakeSprite(const TexturePtr& texture, const Bounds& region, const Margins& border = {});

} // namespace engine
