/*
 * Lays out text in its rectangle and draws it from rendered pictures of the letters. Refreshed is
 * the way in for drawing and for questions about size: it makes a new Paragraph when text, font or
 * language has changed, and a new layout when the Frame differs. A layout goes from BestSetting
 * through EvenOut and Truncate, where they apply, to Place, whose runs Draw then paints. Paragraph
 * measures in shares of the font size, so its widths are multiplied by the size to give units.
 */
#include "engine/ui/Text.h"

#include "engine/Services.h"
#include "engine/assets/TextStore.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Paragraph.h"

#include <limits>

namespace engine {
namespace {

// As shares of the font size, the same for every font. Capitals come to lie in the middle of their line.
constexpr float lineHeight = 1.22f;
// From the top of a line down to its baseline: at size 100 a line is 122 high and its baseline
// lies 96 down.
constexpr float baselineDepth = 0.96f;

constexpr float endless = std::numeric_limits<float>::infinity();
/// A rectangle that was given the preferred size must hold the text in spite of rounding.
constexpr float slack = 0.05f;
constexpr float largestPixelSize = 320;
constexpr float widestPicture = 4000;

/// What the placing of the lines depends on.
struct Frame {
    Vec2 box;
    float smallest = 0;
    float largest = 0;
    float lineSpacing = 0;
    Alignment alignment{};
    bool wrap = false;
    bool truncate = false;

    bool operator==(const Frame&) const = default;

    // The first line takes its full height and each further one adds a spaced step: three lines at
    // size 10 with a spacing of 1.5 need 12.2 * (1 + 2 * 1.5) = 48.8. Without the test for 0,
    // lines - 1 would wrap round to a huge number.
    float Height(std::size_t lines, float size) const {
        return lines == 0 ? 0 : size * lineHeight * (1 + static_cast<float>(lines - 1) * lineSpacing);
    }
};

struct Setting {
    float fontSize = 0;
    std::vector<Paragraph::Line> lines;
    Vec2 size;
    bool fits = true;
};

struct PlacedRun {
    Paragraph::Run run;
    /// From the upper left corner of the box to the start of the baseline.
    Vec2 origin;
    float pixelSize = 0;
    TextPicture picture;
};

Frame FrameOf(const Text& text) {
    const float largest = std::max(text.bestFit && text.maxSize > 0 ? text.maxSize : text.fontSize, 1.f);
    // Equal limits tell BestSetting that there is nothing to search. The floor of 1 keeps SetAt
    // from dividing by 0.
    const float smallest = text.bestFit ? std::clamp(text.minSize, 1.f, largest) : largest;
    return {text.Rect().Size(), smallest, largest, text.lineSpacing, text.alignment, text.wrap, text.truncate};
}

Setting SetAt(const Paragraph& paragraph, const Frame& frame, float size) {
    Setting setting{size, paragraph.Break(frame.wrap ? (frame.box.x + slack) / size : endless)};
    for (const Paragraph::Line& line : setting.lines) {
        setting.size.x = std::max(setting.size.x, line.width * size);
        if (line.breaksWord) setting.fits = false;
    }
    setting.size.y = frame.Height(setting.lines.size(), size);
    const Vec2 excess = setting.size - frame.box;
    // A wrapped line may already be one slack wider than the box, hence the second.
    if (!setting.lines.empty() && std::max(excess.x, excess.y) > 2 * slack) setting.fits = false;
    return setting;
}

// Halves the gap between a size that fits and one that does not. From 10 and 24 it tries 17; if
// that fits, 21 (20.5 rounded), and so on. If even the smallest size is too large, that one is
// returned with fits false.
Setting BestSetting(const Paragraph& paragraph, const Frame& frame) {
    Setting best = SetAt(paragraph, frame, frame.largest);
    if (best.fits || frame.smallest == frame.largest) return best;
    best = SetAt(paragraph, frame, frame.smallest);
    // While the gap exceeds 1, the rounded middle lies strictly between both ends, so each turn
    // narrows it.
    for (float tooLarge = frame.largest; best.fits && tooLarge - best.fontSize > 1;) {
        Setting trial = SetAt(paragraph, frame, std::round((best.fontSize + tooLarge) / 2));
        if (trial.fits)
            best = std::move(trial);
        else
            tooLarge = trial.fontSize;
    }
    return best;
}

/// Breaks the same number of lines at the least width that holds them, so that the last is no stray word.
void EvenOut(Setting& setting, const Paragraph& paragraph, Frame frame) {
    if (!setting.fits || setting.lines.size() < 2) return;
    // Half the present width is taken as too narrow without a trial. At a width of 200 and a font
    // size of 20, the first trial is at 150, and the search ends once the gap is 20 or less.
    for (float tooNarrow = setting.size.x / 2; setting.size.x - tooNarrow > setting.fontSize;) {
        frame.box.x = (tooNarrow + setting.size.x) / 2;
        Setting trial = SetAt(paragraph, frame, setting.fontSize);
        if (trial.fits && trial.lines.size() == setting.lines.size())
            setting = std::move(trial);
        else
            tooNarrow = frame.box.x;
    }
}

// Leaves fits alone, so Overflows still reports a text whose last lines were dropped.
void Truncate(Setting& setting, const Frame& frame) {
    while (setting.lines.size() > 1 && setting.size.y > frame.box.y + slack) {
        setting.lines.pop_back();
        setting.size.y = frame.Height(setting.lines.size(), setting.fontSize);
    }
}

std::vector<PlacedRun> Place(const Paragraph& paragraph, const Setting& setting, const Frame& frame) {
    const Vec2 shares = SpareShares(frame.alignment);
    const float size = setting.fontSize;
    std::vector<PlacedRun> placed;
    // One line at size 20 in a box 100 high, with a share of 0.5: half of the spare 75.6 gives
    // -37.8, and the baseline lies 19.2 lower, at -57.
    Vec2 pen{0, -(frame.box.y - setting.size.y) * shares.y - baselineDepth * size};
    for (const Paragraph::Line& line : setting.lines) {
        pen.x = (frame.box.x - line.width * size) * shares.x;
        for (const Paragraph::Run& run : paragraph.Runs(line)) {
            placed.push_back({run, pen});
            pen.x += run.width * size;
        }
        pen.y -= lineHeight * frame.lineSpacing * size;
    }
    return placed;
}

/// Tells a text that is growing or shrinking on the screen from one at rest.
class ZoomWatch {
public:
    bool IsChanging(float scale) {
        constexpr double longestFrame = 0.1;
        // A second call at the same time and scale keeps the first answer, which matters when an
        // effect such as Shadow draws the text once more.
        if (Now() != lastTime || scale != lastScale) changing = scale != lastScale && Now() - lastTime < longestFrame;
        lastTime = Now();
        lastScale = scale;
        return changing;
    }

private:
    double lastTime = -1;
    float lastScale = 0;
    bool changing = false;
};

/// One of a few sizes, so that a zoom does not need new pictures in every frame.
float CoarseSize(float pixelSize) {
    // Rounds up to the next half power of two: 20 becomes about 22.6, as does every size above 16
    // up to there.
    return std::exp2(std::ceil(2 * std::log2(pixelSize)) / 2);
}

bool IsUpright(const Matrix& matrix) {
    return matrix.xAxis.y == 0 && matrix.yAxis.x == 0 && std::abs(matrix.xAxis.x - matrix.yAxis.y) < 1e-4f;
}

void DrawSprite(const Painter& painter, const Paragraph::Run& run, Vec2 origin, float size, float alpha) {
    const float below = lineHeight / 2 - baselineDepth + Paragraph::spriteHeight / 2;
    const Bounds area{origin.x, origin.y - below * size, run.width * size, Paragraph::spriteHeight * size};
    painter.Draw(area, run.sprite->texture, run.sprite->region, Color{}.WithAlpha(alpha));
}

void DrawLetters(const Painter& painter, PlacedRun& placed, Vec2 origin, float size, float pixelSize, bool snap,
                 const Color& color) {
    // A run 50 font sizes wide is rendered at no more than 4000 / 50 = 80 pixels and stretched
    // from there.
    pixelSize = std::min({pixelSize, largestPixelSize, widestPicture / std::max(placed.run.width, 1.f)});
    if (std::exchange(placed.pixelSize, pixelSize) != pixelSize)
        placed.picture = placed.run.face->Render(placed.run.text, pixelSize);
    const TexturePtr& texture = placed.picture.texture;
    if (!texture) return;
    const float unitsPerPixel = size / pixelSize;
    Vec2 corner = origin + placed.picture.offset * unitsPerPixel;
    if (snap) {
        const Vec2 pixel = painter.toWorld * corner;
        // At a scale of 2, a corner at pixel 10.6 goes to 11, which is 0.2 units.
        corner += (Vec2{std::round(pixel.x), std::round(pixel.y)} - pixel) / painter.toWorld.xAxis.x;
    }
    painter.Draw(Bounds::Between(corner, corner + texture->Size() * unitsPerPixel), texture,
                 Bounds::Between({}, texture->Size()), color);
}

} // namespace

struct Text::Cache {
    std::string text;
    std::string language;
    std::shared_ptr<Font> font;
    Paragraph paragraph;
    std::optional<Frame> frame;
    Setting setting;
    std::vector<PlacedRun> runs;
    ZoomWatch zoom;
};

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("text", &Text::text);
    schema.Field("font", &Text::font);
    schema.Field("fontSize", &Text::fontSize);
    schema.Field("bestFit", &Text::bestFit);
    schema.Field("minSize", &Text::minSize);
    schema.Field("maxSize", &Text::maxSize);
    schema.Field("alignment", &Text::alignment);
    schema.Field("wrap", &Text::wrap);
    schema.Field("truncate", &Text::truncate);
    schema.Field("lineSpacing", &Text::lineSpacing);
}

Text::Text() : cache(std::make_unique<Cache>()) {
    takesHits = false;
}

// Must stand where Cache is complete, because unique_ptr deletes it here.
Text::~Text() = default;

void Text::Draw(const Painter& painter) {
    Cache& current = Refreshed();
    const float size = current.setting.fontSize;
    const float scale = std::max(painter.toWorld.Scale().x, painter.toWorld.Scale().y);
    // The negated test turns away NaN as well as letters smaller than a pixel.
    if (!(size * scale >= 1)) return;
    const bool zooming = current.zoom.IsChanging(scale);
    const float pixelSize = zooming ? CoarseSize(size * scale) : size * scale;
    const bool snap = !zooming && IsUpright(painter.toWorld);
    const Bounds box = Rect().LocalBounds();
    for (PlacedRun& placed : current.runs) {
        const Vec2 origin = Vec2{box.x, box.Max().y} + placed.origin;
        const std::optional<Color>& marked = placed.run.color;
        if (placed.run.sprite) DrawSprite(painter, placed.run, origin, size, color.a);
        if (placed.run.face)
            DrawLetters(painter, placed, origin, size, pixelSize, snap,
                        marked ? marked->WithAlpha(marked->a * color.a) : color);
    }
}

float Text::PreferredWidth() const {
    Frame frame = FrameOf(*this);
    frame.wrap = false;
    return SetAt(Refreshed().paragraph, frame, frame.largest).size.x;
}

float Text::PreferredHeight() const {
    const Frame frame = FrameOf(*this);
    return SetAt(Refreshed().paragraph, frame, frame.largest).size.y;
}

float Text::ShownFontSize() const {
    return Refreshed().setting.fontSize;
}

Vec2 Text::ShownSize() const {
    return Refreshed().setting.size;
}

bool Text::Overflows() const {
    return !Refreshed().setting.fits;
}

Text::Cache& Text::Refreshed() const {
    const std::string& language = Texts().Language();
    // The new cache has no frame, which forces the layout below; the zoom is carried over, since a
    // new text does not end it.
    if (cache->text != text || cache->font != font || cache->language != language)
        *cache = {text, language, font, Paragraph(text, font.get(), language), {}, {}, {}, cache->zoom};
    if (const Frame frame = FrameOf(*this); cache->frame != frame) {
        cache->frame = frame;
        cache->setting = BestSetting(cache->paragraph, frame);
        if (bestFit && SpareShares(alignment).x == 0.5f) EvenOut(cache->setting, cache->paragraph, frame);
        if (truncate) Truncate(cache->setting, frame);
        // Comes last because it reads the final lines. The new runs hold no pictures yet, so each
        // layout has the letters rendered anew.
        cache->runs = Place(cache->paragraph, cache->setting, frame);
    }
    return *cache;
}

} // namespace engine
