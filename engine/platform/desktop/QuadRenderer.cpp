/*
 * Turns a list of quads into SDL geometry, for the window or for a picture read back from an
 * off-screen target. Both go through Draw, which drops what is hidden, clears, sets clipping and
 * blending, and asks CopyFor for the textures. CopyFor decodes, shades and halves a picture on
 * first need and keeps the result in uploads until the picture or its tone ramp is gone. The
 * constructor settles once whether colours are multiplied by opacity; pixels, vertex colours and
 * blend modes must all follow that flag.
 */
#include "engine/platform/desktop/QuadRenderer.h"

#include "engine/assets/Numbers.h"
#include "engine/platform/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <span>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {

using Rgba = Pixels::Rgba;

// The source is added as it is, since its colour already carries the opacity, and the target keeps
// what the source's alpha leaves: 60 percent at alpha 102. Alpha 0 keeps the target whole, which
// serves for glows.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

Pixels Shaded(Pixels pixels, Material material, const ToneRamp* tones, bool premultiply) {
    for (Rgba& pixel : pixels.Rows()) {
        if (material == Material::Toned) {
            // The weights add up to 1000, so the brightness stays within 0 to 255; pure red gives
            // 255 * 299 / 1000 = 76.
            const int brightness = (pixel.r * 299 + pixel.g * 587 + pixel.b * 114) / 1000;
            const Rgba tone = tones ? (*tones)[brightness] : Rgba{Byte(brightness), Byte(brightness), Byte(brightness)};
            pixel = {tone.r, tone.g, tone.b, pixel.a};
        }
        if (material == Material::Silhouette) pixel.r = pixel.g = pixel.b = 0xff;
        // Comes after toning and whitening, which set colours without regard to opacity. Red 200
        // at alpha 128 becomes 200 * 128 / 255 = 100.
        if (premultiply && pixel.a != 0xff)
            pixel = {Byte(pixel.r * pixel.a / 0xff), Byte(pixel.g * pixel.a / 0xff), Byte(pixel.b * pixel.a / 0xff),
                     pixel.a};
    }
    return pixels;
}

// Averages blocks of two by two pixels. Odd sizes round up, 5 by 3 to 3 by 2, and the last column
// or row is paired with itself, so nothing is read past the edge.
Pixels Halved(const Pixels& whole) {
    Pixels half((whole.Width() + 1) / 2, (whole.Height() + 1) / 2);
    Rgba* out = half.Rows().data();
    const auto row = [&](int y) { return whole.Rows().data() + std::ptrdiff_t{whole.Width()} * y; };
    for (int y = 0; y < whole.Height(); y += 2) {
        const Rgba* upper = row(y);
        const Rgba* lower = row(std::min(y + 1, whole.Height() - 1));
        for (int x = 0; x < whole.Width(); x += 2) {
            const int next = std::min(x + 1, whole.Width() - 1);
            const auto mean = [&](std::uint8_t Rgba::*channel) {
                // Adding 2 rounds to the nearest: 10, 11, 11 and 11 give 45 / 4 = 11, not 10.
                return Byte((upper[x].*channel + upper[next].*channel + lower[x].*channel + lower[next].*channel + 2) /
                            4);
            };
            *out++ = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

/// Thin lines break up in a picture that is drawn much smaller than half its size, so a halved copy stands in.
int Halvings(const Quad& quad) {
    constexpr float smallestScale = 0.42f;
    constexpr int most = 4;
    // The direction that shrinks less decides. A scale of 0.1 goes through 0.2 and 0.4 to 0.8,
    // which makes three halvings.
    float scale = std::max(Distance(quad.corners[0], quad.corners[1]) / quad.source.width,
                           Distance(quad.corners[0], quad.corners[3]) / quad.source.height);
    int halvings = 0;
    for (; scale < smallestScale && halvings < most; scale *= 2) ++halvings;
    return halvings;
}

// With premultiplying, red 1 and green 0.5 at opacity 0.4 become 102 and 51 with alpha 102, or
// alpha 0 for a glow. Without it the colour stays unweighted and the blend mode applies the alpha.
SDL_Color VertexColor(const Quad& quad, bool premultiply) {
    const float alpha = Clamp01(quad.color.a);
    const auto channel = [](float value) { return Byte(RoundToInt(Clamp01(value) * 0xff)); };
    const float weight = premultiply ? alpha : 1;
    // Light covers nothing of what lies beneath it.
    const float cover = premultiply && quad.material == Material::Glow ? 0 : alpha;
    return {channel(quad.color.r * weight), channel(quad.color.g * weight), channel(quad.color.b * weight),
            channel(cover)};
}

// BlendFor turns blending off by this test and HidesAll drops quads by it, so it must not pass
// anything that lets the background through.
bool IsSolid(const Quad& quad) {
    return quad.color.a >= 1 && quad.material != Material::Glow && (!quad.texture || quad.texture->IsOpaque());
}

SDL_BlendMode BlendFor(const Quad& quad, bool premultiplied) {
    if (IsSolid(quad)) return SDL_BLENDMODE_NONE;
    if (premultiplied) return PremultipliedBlend();
    return quad.material == Material::Glow ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Quads count y upwards and SDL downwards, so positions and texture rows are both flipped. Texture
// coordinates are fractions of the full size and so fit halved copies too: in a picture 100 high,
// source y 25 becomes 0.75.
std::array<SDL_Vertex, 4> Vertices(const Quad& quad, float screenHeight, SDL_Color color) {
    const Vec2 whole = quad.texture ? quad.texture->Size() : Vec2{1, 1};
    const Vec2 low = quad.source.Min();
    const Vec2 high = quad.source.Max();
    const std::array<Vec2, 4> sources{low, Vec2{high.x, low.y}, high, Vec2{low.x, high.y}};
    std::array<SDL_Vertex, 4> vertices{};
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = {{quad.corners[i].x, screenHeight - quad.corners[i].y},
                       color,
                       {Clamp01(sources[i].x / whole.x), Clamp01(1 - sources[i].y / whole.y)}};
    return vertices;
}

// Edges are rounded rather than sizes, so clips that share an edge meet without a gap. On a screen
// 100 high, a clip from y 10 to 30 gives top 70 and height 20.
SDL_Rect ClipRect(const Bounds& clip, Vec2 screen) {
    const Bounds inside = clip.Intersection(Bounds::Between({}, screen));
    const int left = RoundToInt(inside.x);
    const int top = RoundToInt(screen.y - inside.Max().y);
    return {left, top, RoundToInt(inside.Max().x) - left, RoundToInt(screen.y - inside.y) - top};
}

/// Whether nothing that was drawn before the quad can be seen.
bool HidesAll(const Quad& quad, Vec2 screen) {
    const auto& [low, lowRight, high, highLeft] = quad.corners;
    const bool upright = low.y == lowRight.y && low.x == highLeft.x;
    const Bounds covered = Bounds::Between(low, high).Intersection(quad.clip);
    constexpr Vec2 halfPixel{0.5f, 0.5f};
    // Holding the centres of two opposite corner pixels is enough, so a quad that ends a fraction
    // of a pixel short of the edge still counts.
    return upright && IsSolid(quad) && covered.Contains(halfPixel) && covered.Contains(screen - halfPixel);
}

} // namespace

QuadRenderer::QuadRenderer(SDL_Window* window) {
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) throw std::runtime_error(std::string("Cannot draw into the window: ") + SDL_GetError());
    // SDL refuses a blend mode that the renderer does not support, so setting it once is the test.
    premultiplied = SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0;
}

QuadRenderer::~QuadRenderer() {
    // The copies must go first: destroying the renderer frees its textures, and the map would then
    // destroy them again.
    uploads.clear();
    SDL_DestroyRenderer(renderer);
}

Vec2 QuadRenderer::OutputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

void QuadRenderer::Present(const DrawList& picture) {
    Draw(picture, OutputSize());
    SDL_RenderPresent(renderer);
}

Pixels QuadRenderer::Render(const DrawList& picture, Vec2 size) {
    Pixels result(TruncateToInt(size.x), TruncateToInt(size.y));
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, result.Width(), result.Height()),
        &SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0)
        throw std::runtime_error(std::string("Cannot draw off the screen: ") + SDL_GetError());
    // Cut to whole pixels as the target was, 100.7 to 100, so that y is flipped against its real
    // height.
    Draw(picture, {std::trunc(size.x), std::trunc(size.y)});
    // Reads from the current target, so it must come before the switch back to the window.
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, result.Rows().data(), result.Width() * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    return result;
}

void QuadRenderer::Draw(const DrawList& picture, Vec2 size) {
    // A new picture may get the address of one that is gone, so stale entries leave before this
    // frame looks anything up.
    std::erase_if(uploads, [](const auto& entry) {
        return entry.second.source.expired() ||
               (std::get<const ToneRamp*>(entry.first) && entry.second.tones.expired());
    });
    // Filling the screen is most of a frame's work: what is hidden is left out, and a plain backdrop is the clearing.
    std::span<const Quad> quads = picture.quads;
    SDL_Color backdrop{0, 0, 0, 0xff};
    // Searching from the top finds the last quad that hides the rest. If that is quads[3], drawing
    // starts at 4 when it is plain, as the clearing paints it, and at 3 when it has a texture.
    for (std::size_t i = quads.size(); i-- > 0;) {
        if (!HidesAll(quads[i], size)) continue;
        const bool plain = !quads[i].texture;
        if (plain) backdrop = VertexColor(quads[i], premultiplied);
        quads = quads.subspan(plain ? i + 1 : i);
        break;
    }
    SDL_SetRenderDrawColor(renderer, backdrop.r, backdrop.g, backdrop.b, backdrop.a);
    SDL_RenderClear(renderer);

    constexpr std::array triangles{0, 1, 2, 0, 2, 3};
    const Bounds* clip = nullptr;
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const Quad& quad = quads[i];
        if (!clip || *clip != quad.clip) {
            const SDL_Rect rect = ClipRect(quad.clip, size);
            // The quad is skipped without touching clip, which must keep naming the rectangle that
            // SDL was last given.
            if (SDL_RectEmpty(&rect)) continue;
            SDL_RenderSetClipRect(renderer, &rect);
            clip = &quad.clip;
        }
        const auto vertices = Vertices(quad, size.y, VertexColor(quad, premultiplied));
        SDL_Texture* texture = quad.texture ? CopyFor(quad, quads.subspan(i)) : nullptr;
        if (quad.texture && !texture) continue;
        // Set for each quad, since a glow and an ordinary quad can share one copy. A texture
        // carries its own blend mode; plain geometry takes the renderer's.
        if (texture)
            SDL_SetTextureBlendMode(texture, BlendFor(quad, premultiplied));
        else
            SDL_SetRenderDrawBlendMode(renderer, BlendFor(quad, premultiplied));
        SDL_RenderGeometry(renderer, texture, vertices.data(), vertices.size(), triangles.data(), triangles.size());
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

/// A frame that shows several pictures for the first time, such as a story's, would otherwise decode them one by one.
/// Only a frame that meets a picture still to be decoded looks for the others.
void QuadRenderer::DecodeTogether(std::span<const Quad> quads) {
    std::vector<const Texture*> waiting;
    for (const Quad& quad : quads) {
        if (!quad.texture || quad.texture->IsDecoded()) continue;
        // An entry without a living source has no copy yet. That includes the one CopyFor has just
        // added for its own quad.
        const auto upload = uploads.find(KeyOf(quad));
        if (upload == uploads.end() || upload->second.source.expired()) waiting.push_back(quad.texture.get());
    }
    // Sorting brings equal pointers together for unique, so no picture is read by two of the
    // threads.
    std::ranges::sort(waiting);
    waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
    if (waiting.size() < 2) return;
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < waiting.size(); i = next++) {
            try {
                waiting[i]->Read();
            } catch (const std::runtime_error&) {
                // Drawing meets the failure again and tells of it.
            }
        }
    };
    // Each thread takes the next free index until none is left. The array is declared last, so
    // both helpers are joined before the counter and the list go away.
    const std::array workers{std::jthread(work), std::jthread(work)};
    work();
}

// What does not change the pixels stays out of the key: quads that are not toned share a copy
// whatever ramp they carry.
QuadRenderer::UploadKey QuadRenderer::KeyOf(const Quad& quad) {
    const Material material = quad.material == Material::Glow ? Material::Normal : quad.material;
    return {quad.texture.get(), material, material == Material::Toned ? quad.tones.get() : nullptr, Halvings(quad)};
}

SDL_Texture* QuadRenderer::CopyFor(const Quad& quad, std::span<const Quad> ahead) {
    const UploadKey key = KeyOf(quad);
    const auto [texture, material, tones, halvings] = key;
    Upload& upload = uploads[key];
    if (!upload.source.expired() && (!tones || !upload.tones.expired())) return upload.copy.get();

    // Must come before the source is set, or DecodeTogether would take this picture for done and
    // leave it out.
    if (!quad.texture->IsDecoded()) DecodeTogether(ahead);
    // Set before decoding, so a picture that fails is logged once and then skipped, not tried
    // again in each frame.
    upload.source = quad.texture;
    upload.tones = quad.tones;
    // A picture from a file hands its pixels over, which are changed in place; the file stands in for them later.
    std::optional<Pixels> changed;
    const Pixels* pixels = nullptr;
    try {
        changed = quad.texture->TakePixels();
        pixels = changed ? &*changed : &quad.texture->Read();
    } catch (const std::runtime_error& failure) {
        LogError(std::string("Cannot draw: ") + failure.what());
        return nullptr;
    }
    // Shading comes before halving, so that premultiplied colours are averaged by their opacity
    // and clear pixels do not tint the edges.
    if (material != Material::Normal || !quad.texture->IsOpaque())
        pixels = &(changed = Shaded(changed ? std::move(*changed) : *pixels, material, tones, premultiplied)).value();
    // Halved has finished reading by the time its result replaces the pixels it read from.
    for (int i = 0; i < halvings; ++i) pixels = &(changed = Halved(*pixels)).value();

    if (SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              pixels->Width(), pixels->Height())) {
        SDL_UpdateTexture(copy, nullptr, pixels->Rows().data(), pixels->Width() * 4);
        upload.copy.reset(copy, &SDL_DestroyTexture);
    } else {
        LogError("Cannot draw the picture " + quad.texture->Name() + ": " + SDL_GetError());
    }
    return upload.copy.get();
}

} // namespace engine
