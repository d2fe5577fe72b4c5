/*
 * Builds textures that hold decoded pixels, the file they came from, or both, and moves them
 * between these states. Decode starts with both, FromFile with the file alone, and Read fills in
 * the pixels when they are first needed. SaveMemory and TakePixels drop them again, which works
 * because the file stays. Once reuse is switched on, Decode also shares textures through a locked
 * table.
 */
#include "engine/assets/Texture.h"

#include "engine/assets/PictureReuse.h"
#include "engine/assets/PictureSize.h"

#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// Atomic because Decode and FromFile read it on whatever thread calls them.
std::atomic<bool> reusesPictures = false;

/// By name and by a hash of the file. Empty unless pictures are reused.
class KeptPictures final {
public:
    using Key = std::pair<std::string, std::size_t>;

    TexturePtr Find(const Key& key) {
        const std::scoped_lock lock(mutex);
        // An unknown key gets an empty entry here, which reads as null until Keep fills it.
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

Texture::Texture(std::string textureName, Vec2 pictureSize, std::string bytes)
    : name(std::move(textureName)), size(pictureSize), file(std::move(bytes)) {}

TexturePtr Texture::Decode(std::string name, std::string bytes) {
    std::optional<KeptPictures::Key> key;
    // The key copies the name and hashes the bytes now, since both are moved away below.
    if (reusesPictures) key.emplace(name, std::hash<std::string>()(bytes));
    if (TexturePtr known = key ? kept.Find(*key) : nullptr) return known;

    std::optional<Pixels> decoded = Pixels::Decode(bytes);
    if (!decoded) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(name), std::move(*decoded));
    texture->file = std::move(bytes);
    // The lock is not held while decoding, so two threads may decode the same file; the later
    // one's texture is kept and both remain usable.
    if (key) kept.Keep(*key, texture);
    return texture;
}

TexturePtr Texture::FromFile(std::string name, std::string bytes) {
    // Looks among the kept textures but adds none, since this one has no pixels yet.
    if (reusesPictures)
        if (TexturePtr known = kept.Find({name, std::hash<std::string>()(bytes)})) return known;
    const std::optional<Vec2> measured = PictureSize(bytes);
    if (!measured) return nullptr;
    return TexturePtr(new Texture(std::move(name), *measured, std::move(bytes)));
}

bool Texture::IsOpaque() const {
    try {
        // The answer outlives SaveMemory, so asking again does not decode again; a failure is
        // remembered as false.
        if (!opaque) opaque = Read().IsOpaque();
    } catch (const std::runtime_error&) {
        // Whoever draws it meets the failure too, and tells of it.
        opaque = false;
    }
    return *opaque;
}

// The reference holds until SaveMemory or TakePixels drops the pixels. These members change
// without a lock, so one texture must not be read on two threads at once while it is undecoded.
const Pixels& Texture::Read() const {
    if (pixels) return *pixels;
    std::optional<Pixels> decoded = file.empty() ? std::nullopt : Pixels::Decode(file);
    const Vec2 decodedSize =
        decoded ? Vec2{static_cast<float>(decoded->Width()), static_cast<float>(decoded->Height())} : Vec2{};
    // Size() has already reported the header's size, so a picture that decodes to another one
    // counts as broken.
    if (!decoded || decodedSize != size) throw std::runtime_error("the picture " + name + " cannot be decoded");
    if (!opaque) opaque = decoded->IsOpaque();
    return pixels.emplace(std::move(*decoded));
}

void Texture::SaveMemory() const {
    // Without a file nothing could bring the pixels back, so they stay.
    if (!file.empty()) pixels.reset();
}

std::optional<Pixels> Texture::TakePixels() const {
    if (file.empty()) return std::nullopt;
    Read();
    // The exchange empties the member. A plain move would leave it holding a moved-from picture,
    // which Read would then return.
    return std::exchange(pixels, std::nullopt);
}

SpritePtr MakeSprite(const TexturePtr& texture) {
    return texture ? MakeSprite(texture, Bounds::Between({}, texture->Size())) : nullptr;
}

SpritePtr MakeSprite(const TexturePtr& texture, const Bounds& region, const Margins& border) {
    if (!texture) return nullptr;
    // For a 64 by 64 texture, a region from x 48 to 80 ends at 64.
    const Bounds inside = region.Intersection(Bounds::Between({}, texture->Size()));
    return std::make_shared<const Sprite>(Sprite{texture->Name(), texture, inside, border});
}

} // namespace engine
