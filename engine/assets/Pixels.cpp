#include "engine/assets/Pixels.h"

#include "engine/assets/Numbers.h"

#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#endif

#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int largeBlock = 4 << 20;
constexpr int ownMappingBlock = 128 << 10;
constexpr float full = 255;

Surface ViewOf(const Pixels& pixels) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixels::Rgba*>(pixels.Rows().data()), pixels.Width(),
                                               pixels.Height(), 32, pixels.Width() * 4, SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

bool PrepareForPictures() {
#ifdef __GLIBC__
    // Left to itself, the allocator keeps a heap for each loader thread, and in each of them blocks of a background's
    // size. Pictures of every size come and go with each scene, and in a heap they leave holes that the next scene's
    // pictures do not fit: the process would grow with every load. Each block of a small picture's size or more is
    // mapped on its own instead, and goes back to the system when it is freed.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, ownMappingBlock);
    mallopt(M_TRIM_THRESHOLD, 4 * largeBlock);
#endif
    // The decoders would otherwise set themselves up on first use, which two threads must not do at once.
    return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
}

/// Filling a background's memory in small pages takes longer than decoding it.
void AskForLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes) {
#ifdef __GLIBC__
    constexpr std::size_t page = 4096;
    if (bytes >= largeBlock && std::align(page, page, block, bytes)) madvise(block, bytes, MADV_HUGEPAGE);
#endif
}

/// SDL keeps a failure's message for each thread, and frees it only for the threads that it has started itself.
struct ThreadTidier {
    ~ThreadTidier() { SDL_TLSCleanup(); }
};

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * full));
}

} // namespace

Pixels::Pixels(int pixelWidth, int pixelHeight) : width(pixelWidth), height(pixelHeight) {
    if (width < 0 || height < 0 || width > longestSide || height > longestSide)
        throw std::length_error("a picture cannot be " + std::to_string(width) + " by " + std::to_string(height));
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    rows.reserve(count);
    AskForLargePages(rows.data(), count * sizeof(Rgba));
    rows.resize(count);
}

std::optional<Pixels> Pixels::Decode(std::string_view bytes) {
    [[maybe_unused]] static const bool ready = PrepareForPictures();
    [[maybe_unused]] thread_local const ThreadTidier tidier;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const Surface decoded(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), &SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!decoded || decoded->w > longestSide || decoded->h > longestSide) return std::nullopt;

    Pixels pixels(decoded->w, decoded->h);
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, ViewOf(pixels).get(), nullptr) != 0) return std::nullopt;
    return pixels;
}

void Pixels::SavePng(const std::string& path) const {
    if (IMG_SavePNG(ViewOf(*this).get(), path.c_str()) != 0)
        throw std::runtime_error("Cannot write " + path + ": " + IMG_GetError());
}

Color Pixels::At(int x, int y) const {
    const Rgba pixel = rows[IndexOf(x, y)];
    return {pixel.r / full, pixel.g / full, pixel.b / full, pixel.a / full};
}

void Pixels::Set(int x, int y, const Color& color) {
    rows[IndexOf(x, y)] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Pixels Pixels::Cropped(const Bounds& region) const {
    const Bounds inside = region.Intersection({0, 0, static_cast<float>(width), static_cast<float>(height)});
    if (inside.width < 1 || inside.height < 1) return {};
    Pixels part(FloorToInt(inside.width), FloorToInt(inside.height));
    for (int y = 0; y < part.height; ++y)
        std::copy_n(&rows[IndexOf(FloorToInt(inside.x), FloorToInt(inside.y) + y)], part.width,
                    &part.rows[part.IndexOf(0, y)]);
    return part;
}

bool Pixels::IsOpaque() const {
    return std::ranges::all_of(rows, [](Rgba pixel) { return pixel.a == 0xff; });
}

std::size_t Pixels::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) throw std::out_of_range("the pixel lies outside the picture");
    return static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

} // namespace engine
