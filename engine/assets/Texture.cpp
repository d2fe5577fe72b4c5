#include "engine/assets/Texture.h"

#include "engine/assets/PictureReuse.h"

#include <atomic>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::atomic<bool> reusesPictures = false;

/// By name and by a hash of the file. Empty unless pictures are reused.
class KeptPictures final {
public:
    using Key = std::pair<std::string, std::size_t>;

    TexturePtr Find(const Key& key) {
        const std::scoped_lock lock(mutex);
        return textures[key];
    }
    void Keep(const Key& key, TexturePtr texture) {
        const std::scoped_lock lock(mutex);
        textures[key] = std::move(texture);
    }

private:
    std::mutex mutex;
    std::map<Key, TexturePtr> textures;
} kept;

} // namespace

void ReuseDecodedPictures() {
    reusesPictures = true;
}

Texture::Texture(std::string textureName, Pixels picture)
    : name(std::move(textureName)), size{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())},
      opaque(picture.IsOpaque()), pixels(std::move(picture)) {}

TexturePtr Texture::Decode(std::string name, std::string bytes) {
    std::optional<KeptPictures::Key> key;
    if (reusesPictures) key.emplace(name, std::hash<std::string>()(bytes));
    if (TexturePtr known = key ? kept.Find(*key) : nullptr) return known;

    std::optional<Pixels> decoded = Pixels::Decode(bytes);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), std::move(*decoded));
    texture->file = std::move(bytes);
    if (key) kept.Keep(*key, texture);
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
