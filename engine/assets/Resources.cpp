/*
 * Loads game resources by path and shares each one through a cache for its kind. A request looks
 * in the cache, reads the bytes from the resource folder on a miss, builds the object, and stores
 * it. Failures become a log line and an empty result, except while preloading, where worker
 * threads stay silent. Sprites are built from textures that come from the texture cache, and
 * unused entries go only when asked.
 */
#include "engine/assets/Resources.h"

#include "engine/assets/Font.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/ResourceFolder.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Log.h"

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {
namespace {

// The order in these lists is the order of preference when files share a name.
constexpr std::array<std::string_view, 3> textFiles{".xml", ".json", ".txt"};
constexpr std::array<std::string_view, 2> pictureFiles{".png", ".jpg"};
constexpr std::array<std::string_view, 2> soundFiles{".ogg", ".wav"};
constexpr std::array<std::string_view, 3> fontFiles{".ttf", ".ttc", ".otf"};

// Shared objects by path, for use from several threads. It holds a reference of its own, so
// entries live until `ReleaseUnused` finds nobody else holding them.
template <class T>
class Cache {
public:
    /// The lock is not held while loading; when two threads load one path, the first to finish wins.
    template <class Load>
    std::shared_ptr<T> Get(std::string_view path, const Load& load) {
        {
            const std::scoped_lock lock(mutex);
            if (const auto entry = entries.find(path); entry != entries.end()) return entry->second;
        }
        std::shared_ptr<T> loaded = load();
        const std::scoped_lock lock(mutex);
        // `emplace` leaves an existing entry alone, so a thread that finishes second drops its own
        // copy and returns the first one. Null is not stored, so a missing file is looked for
        // again on the next request.
        return loaded ? entries.emplace(path, loaded).first->second : nullptr;
    }

    // The lock is held throughout, so `visit` must not call back into the same cache.
    template <class Visit>
    void ForEach(const Visit& visit) {
        const std::scoped_lock lock(mutex);
        for (const auto& entry : entries) visit(*entry.second);
    }

    void ReleaseUnused() {
        const std::scoped_lock lock(mutex);
        // A count of one is the cache's own reference. Nobody can obtain another from the cache
        // meanwhile, because `Get` needs the same lock.
        std::erase_if(entries, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<T>, std::less<>> entries;
};

// Turns an exception into a log line and an empty result of the type that `load` returns. A loader
// that merely finds no file returns null itself, and nothing is logged.
template <class Load>
auto Logged(std::string_view path, const Load& load) -> decltype(load()) {
    try {
        return load();
    } catch (const std::exception& failure) {
        LogError("Cannot load " + std::string(path) + ": " + failure.what());
        return {};
    }
}

std::string NameOf(std::string_view path) {
    // Without a slash, `rfind` gives the largest value and adding 1 wraps it to 0, so the whole
    // path is the name.
    return std::string(path.substr(path.rfind('/') + 1));
}

Margins ParseBorder(std::string_view text) {
    const std::vector<std::string> widths = Split(Trim(text), ' ');
    // Throwing here, or in `ParseFloat`, reaches the `Logged` around the sprite's loading, which
    // adds the path to the message.
    if (widths.size() != 4) throw std::runtime_error("its border is not four numbers");
    return {ParseFloat(widths[0]), ParseFloat(widths[1]), ParseFloat(widths[2]), ParseFloat(widths[3])};
}

} // namespace

struct Resources::Caches {
    Cache<Texture> textures;
    Cache<const Sprite> sprites;
    Cache<AudioClip> clips;
    Cache<Font> fonts;
    Cache<const Blueprint> templates;
};

Resources::Resources(ResourceFolder& source, Audio& output)
    : folder(source), audio(output), caches(std::make_unique<Caches>()) {}

Resources::~Resources() = default;

bool Resources::Exists(std::string_view path) const {
    return folder.Exists(path);
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    return Logged(path, [&] { return folder.Read(path, textFiles); });
}

TexturePtr Resources::LoadTexture(std::string_view path) {
    // Logging happens inside the cache's loader here, so `PreloadTextures` can use the same cache
    // with a loader that does not log.
    return caches->textures.Get(path, [&] { return Logged(path, [&] { return ReadTexture(path, true); }); });
}

SpritePtr Resources::LoadSprite(std::string_view path) {
    const auto load = [&]() -> SpritePtr {
        const TexturePtr texture = LoadTexture(path);
        // The border is an optional file beside the picture, "hint.border" for "hint.png". A
        // malformed one fails the sprite, though its texture stays cached.
        const auto border = texture ? folder.Read(path, ".border") : std::nullopt;
        return border ? MakeSprite(texture, Bounds::Between({}, texture->Size()), ParseBorder(*border))
                      : MakeSprite(texture);
    };
    return Logged(path, [&] { return caches->sprites.Get(path, load); });
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
    const auto load = [&] {
        auto bytes = folder.Read(path, soundFiles);
        return bytes ? audio.Load(NameOf(path), std::move(*bytes)) : nullptr;
    };
    return Logged(path, [&] { return caches->clips.Get(path, load); });
}

std::shared_ptr<Font> Resources::LoadFont(std::string_view path) {
    const auto load = [&] {
        auto bytes = folder.Read(path, fontFiles);
        return bytes ? std::make_shared<Font>(NameOf(path), std::move(*bytes)) : nullptr;
    };
    return Logged(path, [&] { return caches->fonts.Get(path, load); });
}

Template Resources::LoadTemplate(std::string_view path) {
    const auto load = [&] {
        // Testing first makes a missing template a quiet null, so only trouble in reading an
        // existing one is logged.
        return Exists(path) ? std::make_shared<const Blueprint>(ReadBlueprint(folder, std::string(path))) : nullptr;
    };
    return Logged(path, [&] { return caches->templates.Get(path, load); });
}

// Results keep the order of the paths, with null for what is missing or failed. The flag asks for
// decoding at once, and matters only for paths not cached yet.
std::vector<TexturePtr> Resources::PreloadTextures(const std::vector<std::pair<std::string, bool>>& pathsAndShown) {
    const auto preload = [this](const std::string& path, bool shown) {
        return caches->textures.Get(path, [&] { return ReadTexture(path, shown); });
    };
    // Sized before the threads start, so each slot is written by one thread and the vector never
    // moves.
    std::vector<TexturePtr> textures(pathsAndShown.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each `next++` hands out an index once. With 5 paths and three threads the counter ends
        // at 8, as each thread draws one index too many before it stops.
        for (std::size_t i = next++; i < textures.size(); i = next++) {
            // An exception that left a worker thread would end the program.
            try {
                textures[i] = preload(pathsAndShown[i].first, pathsAndShown[i].second);
            } catch (const std::exception&) {
                // Logging belongs to the main thread, which meets the same failure when it asks for the picture.
                textures[i] = nullptr;
            }
        }
    };
    {
        // The calling thread works alongside these two. Leaving the block joins them, so every
        // slot is final before the return.
        const std::array workers{std::jthread(work), std::jthread(work)};
        work();
    }
    return textures;
}

void Resources::ReleaseUnused() {
    // Sprites go before textures, so a texture that only an unused sprite held is down to the
    // cache's reference when its turn comes. Fonts and templates are not released here.
    caches->sprites.ReleaseUnused();
    caches->textures.ReleaseUnused();
    caches->clips.ReleaseUnused();
#ifdef __GLIBC__
    // What the old scene freed in the heap stays with the process until it is handed back.
    malloc_trim(0);
#endif
}

void Resources::ForgetUndrawnPixels() {
    caches->textures.ForEach([](const Texture& texture) { texture.SaveMemory(); });
}

TexturePtr Resources::ReadTexture(std::string_view path, bool decodeNow) const {
    auto bytes = folder.Read(path, pictureFiles);
    // No file gives null, while bytes that yield no texture throw, so only the latter gets logged
    // by `LoadTexture`.
    if (!bytes) return nullptr;
    const auto make = decodeNow ? &Texture::Decode : &Texture::FromFile;
    TexturePtr texture = make(NameOf(path), std::move(*bytes));
    if (!texture) throw std::runtime_error("it is not a picture");
    return texture;
}

} // namespace engine
