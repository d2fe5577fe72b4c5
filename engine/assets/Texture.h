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
    /// The same, but only the file's header is read now: the picture is decoded when it is first read, and throws then
    /// if the rest of the file is broken. Null when the header is no picture's. Any thread may call this.
    static TexturePtr FromFile(std::string name, std::string bytes);

    const std::string& Name() const { return name; }
    Vec2 Size() const { return size; }
    /// Decodes a picture that has only been looked at so far. False for one that cannot be decoded.
    bool IsOpaque() const;
    /// Throws when the picture cannot be decoded. Different textures may be read on different threads at once.
    const Pixels& Read() const;
    /// Whether reading it would have to decode it first.
    bool IsDecoded() const { return pixels.has_value() || file.empty(); }
    /// A picture that came from a file goes back to being that file until it is next read.
    void SaveMemory() const;
    /// For a picture that came from a file, its pixels, with which it goes back to being that file; nothing for any
    /// other. Throws when the picture cannot be decoded.
    std::optional<Pixels> TakePixels() const;

private:
    Texture(std::string textureName, Vec2 pictureSize, std::string bytes);

    std::string name;
    Vec2 size;
    /// Known once the picture has been decoded.
    mutable std::optional<bool> opaque;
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
