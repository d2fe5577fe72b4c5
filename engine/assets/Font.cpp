/*
 * Measures text and turns it into trimmed pictures with SDL_ttf. A font holds the file's bytes and
 * opens a typeface for each region when it is first needed. A typeface measures at one large fixed
 * size and scales the result, and draws with a second copy of the font whose size changes. Small
 * text is drawn enlarged, then averaged down by Reduced. Both widths and pictures pass through a
 * cache with a budget.
 */
#include "engine/assets/Font.h"

#include "engine/assets/Numbers.h"

#include <SDL_ttf.h>

#include <array>
#include <climits>
#include <stdexcept>
#include <utility>

namespace engine {
namespace {

constexpr int measuringSize = 512;
// At 72 dots per inch a point is a pixel. Rendering at 72 / 4 = 18 makes one step of the font size
// a quarter of a pixel.
constexpr int dotsPerInch = 72;
constexpr int stepsPerPixel = 4;
constexpr std::size_t widthsKept = 4096;
constexpr std::size_t picturePixelsKept = 2'000'000;

/// Forgets what has not been asked for during the time in which a whole budget of other entries came in.
template <class Key, class Value>
class RecentAnswers {
public:
    explicit RecentAnswers(std::size_t limit) : budget(limit) {}

    template <class Make, class Cost>
    Value Get(const Key& key, const Make& make, const Cost& cost) {
        if (const auto known = young.find(key); known != young.end()) return known->second;
        const auto earlier = old.find(key);
        // Copied before the maps are exchanged below, so an old entry that is asked for again
        // survives.
        Value value = earlier != old.end() ? earlier->second : make();
        spent += cost(value);
        // With a budget of 3 and a cost of 1 each, a, b and c fill the young map. Then d makes
        // them old and starts a new young map; whatever was old before is gone.
        if (spent > budget) {
            old = std::exchange(young, {});
            spent = 0;
        }
        return young.emplace(key, std::move(value)).first->second;
    }

private:
    std::size_t budget;
    std::size_t spent = 0;
    std::map<Key, Value> young;
    std::map<Key, Value> old;
};

// Each successful Open has called TTF_Init once, and the library counts those calls, so each font
// gives one back.
void CloseFont(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}
using OpenFont = std::unique_ptr<TTF_Font, decltype(&CloseFont)>;

OpenFont Open(std::string_view bytes, int index) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    // The bytes are not copied; the caller must keep them as long as the font is open.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the source over to the library, which closes it even when opening fails.
    TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, measuringSize, index) : nullptr;
    if (!font) {
        TTF_Quit();
        throw std::runtime_error("it is not a font");
    }
    // Hinting would fit letters to the pixels of one size, and widths measured large would not
    // scale down evenly.
    TTF_SetFontHinting(font, TTF_HINTING_NONE);
    return {font, &CloseFont};
}

/// Letters that reach beyond their own width would shift the whole line; a space at each end gives them room.
std::string Padded(const std::string& text) {
    return " " + text + " ";
}

int PixelWidth(TTF_Font* font, const std::string& text) {
    int width = 0;
    TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
    return width;
}

/// The library puts letters on whole pixels, which spaces small text unevenly; that is drawn larger and reduced.
int Oversampling(float pixelSize) {
    // Text of 20 pixels is drawn at 80 and reduced by 4; from 64 on it is drawn as it is.
    return pixelSize < 24 ? 4 : pixelSize < 64 ? 2 : 1;
}

/// Reduces the surface by `factor`, with the baseline between two rows, and trims it to its ink and a clear rim.
TextPicture Reduced(const SDL_Surface& surface, int factor, int baseline, float indent) {
    // Brings the baseline to a multiple of the factor and leaves a clear row on top. With factor 4
    // and baseline 22 the shift is 4 + 2 = 6, and 28 / 4 puts the baseline at row 7.
    const int shift = factor + (factor - baseline % factor) % factor;
    // The extra columns and rows hold the clear rim, so the crop below stays within the picture.
    Pixels whole(surface.w / factor + 3, (surface.h + shift) / factor + 2);
    std::vector<int> sums(whole.Rows().size());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = 0; y < surface.h; ++y) {
        const auto* source = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{surface.pitch} * y;
        const int row = (y + shift) / factor;
        for (int x = 0; x < surface.w; ++x) {
            if (source[x] == 0) continue;
            const int column = x / factor + 1;
            sums[static_cast<std::size_t>(row) * whole.Width() + column] += source[x];
            left = std::min(left, column);
            right = std::max(right, column);
            top = std::min(top, row);
            // Rows only grow, so the latest one with ink is the lowest.
            bottom = row;
        }
    }
    // Text without ink, such as spaces, has no texture.
    if (right < 0) return {};
    std::ranges::transform(sums, whole.Rows().begin(), [factor](int sum) {
        // The average over a square: with factor 4, four full pixels of 16 give 4 * 255 / 16 = 63.
        return Pixels::Rgba{0xff, 0xff, 0xff, static_cast<std::uint8_t>(sum / (factor * factor))};
    });
    const auto at = [&whole](int column, int row) {
        // Rows count from the top, positions from the bottom.
        return Vec2{static_cast<float>(column), static_cast<float>(whole.Height() - row)};
    };
    const Bounds ink = Bounds::Between(at(left - 1, bottom + 2), at(right + 2, top - 1));
    // Where the text proper begins on the baseline: column 1 because of the rim, then past the
    // leading space. The result places the picture relative to this point.
    const Vec2 origin = at(1, (baseline + shift) / factor) + Vec2{indent, 0};
    return {std::make_shared<Texture>("text", whole.Cropped(ink)), ink.Min() - origin};
}

} // namespace

// Two copies of the font, because Render asks for a width while drawing, and measuring must not
// disturb the drawing size.
struct Typeface::State {
    OpenFont measuring;
    OpenFont drawing;
    int drawingSteps = 0;
    RecentAnswers<std::string, float> widths{widthsKept};
    RecentAnswers<std::pair<int, std::string>, TextPicture> pictures{picturePixelsKept};
};

Typeface::Typeface(std::string_view bytes, int index) : state(new State{Open(bytes, index), Open(bytes, index)}) {}

Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(state->measuring.get(), character) != 0;
}

int Typeface::FacesInFile() const {
    return static_cast<int>(TTF_FontFaces(state->measuring.get()));
}

float Typeface::Width(const std::string& text) {
    const auto measure = [&] {
        TTF_Font* font = state->measuring.get();
        // Taking off the two bare spaces leaves the text's own width, as a share of the font size:
        // 256 pixels at 512 give 0.5, which is 10 pixels at size 20.
        return static_cast<float>(PixelWidth(font, Padded(text)) - PixelWidth(font, Padded(""))) / measuringSize;
    };
    return state->widths.Get(text, measure, [](float) { return 1U; });
}

TextPicture Typeface::Render(const std::string& text, float pixelSize) {
    const int factor = Oversampling(pixelSize);
    // Size 20 with factor 4 gives 320 quarter pixels, which is 80 pixels. The lower limit is one
    // whole pixel.
    const int steps = std::max(RoundToInt(pixelSize * static_cast<float>(factor * stepsPerPixel)), stepsPerPixel);
    const auto render = [&]() -> TextPicture {
        TTF_Font* font = state->drawing.get();
        if (std::exchange(state->drawingSteps, steps) != steps)
            TTF_SetFontSizeDPI(font, steps, dotsPerInch / stepsPerPixel, dotsPerInch / stepsPerPixel);
        // In a shaded surface each byte is the coverage of its pixel.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderUTF8_Shaded(font, Padded(text).c_str(), {0xff, 0xff, 0xff, 0xff}, {0, 0, 0, 0xff}),
            &SDL_FreeSurface);
        return surface ? Reduced(*surface, factor, TTF_FontAscent(font), Width(" ") * pixelSize) : TextPicture{};
    };
    const auto cost = [](const TextPicture& picture) {
        // Lets pictures without a texture use up the budget too, so their number stays bounded.
        constexpr std::size_t overhead = 100;
        return overhead + (picture.texture ? picture.texture->Read().Rows().size() : 0);
    };
    // The factor is below 8, so it fits beside the steps. It is needed because sizes just under 24
    // and 48 both come to 384 steps, with factors 4 and 2.
    return state->pictures.Get({steps * 8 + factor, text}, render, cost);
}

Font::Font(std::string fontName, std::string fileBytes) : name(std::move(fontName)), bytes(std::move(fileBytes)) {
    // Opened at once, so a file that is not a font throws here and FaceFor can count on face 0.
    faces.try_emplace(0, bytes, 0);
}

Typeface& Font::FaceFor(std::string_view language) {
    // The order of the faces in the collection; simplified Chinese has the forms that most readers expect.
    constexpr std::array<std::string_view, 4> regions{"ja", "ko", "zh-CHS", "zh-CHT"};
    constexpr int usualRegion = 2;
    if (faces.at(0).FacesInFile() < std::ssize(regions)) return faces.at(0);
    const auto region = std::ranges::find(regions, language);
    // "ko" gives 1; a language outside the list, such as "en", gives 2.
    const int index = region == regions.end() ? usualRegion : static_cast<int>(region - regions.begin());
    // Opens the face at the first request only; later ones get the same typeface with its caches.
    return faces.try_emplace(index, bytes, index).first->second;
}

} // namespace engine
