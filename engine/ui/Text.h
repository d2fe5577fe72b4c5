#pragma once

#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Font;

/// Words in a rectangle. Every field may be changed at any time; what is read afterwards is up to date.
///
/// The text may hold `<color=#rrggbb>`...`</color>` and `<sprite=Images/UI/star>`; any other "<" is just a character.
class Text final : public Graphic {
public:
    static void Describe(Schema<Text>& schema);

    Text();
    ~Text() override;

    void Draw(const Painter& painter) override;

    /// The width without wrapping, at `fontSize` (with best fit, at `maxSize`).
    float PreferredWidth() const;
    /// The height at that same size, wrapped to the rectangle's width.
    float PreferredHeight() const;
    /// The font size in use: `fontSize`, or what best fit has chosen.
    float ShownFontSize() const;
    /// The room that the lines take as they are drawn.
    Vec2 ShownSize() const;
    /// Whether the text is larger than its rectangle, or a word had to be broken.
    bool Overflows() const;

    std::string text;
    /// Fonts/NotoSans-Regular when unset. Characters that it lacks come from other fonts.
    std::shared_ptr<Font> font;
    float fontSize = 24;
    /// Takes the largest size from `minSize` to `maxSize` at which the text fits.
    bool bestFit = false;
    float minSize = 10;
    /// With 0, `fontSize` is the largest.
    float maxSize = 0;
    Alignment alignment = Alignment::MiddleCenter;
    bool wrap = true;
    /// Leaves out the lines, after the first, for which there is no room.
    bool truncate = false;
    /// A factor on the distance between lines.
    float lineSpacing = 1;

private:
    struct Cache;

    Cache& Refreshed() const;

    std::unique_ptr<Cache> cache;
};

} // namespace engine
