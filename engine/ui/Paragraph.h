#pragma once

#include "engine/assets/Font.h"

namespace engine {

/// A marked-up text, measured and ready to be broken into lines. All lengths are for a font size of 1.
class Paragraph final {
public:
    /// Characters that are drawn together, or one sprite.
    struct Run {
        std::string text;
        Typeface* face = nullptr;
        SpritePtr sprite;
        std::optional<Color> color;
        float width = 0;
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        bool breaksWord = false;
    };

    static constexpr float spriteHeight = 1.05f;

    Paragraph() = default;
    /// The font, if any, must outlive the paragraph.
    Paragraph(std::string_view markup, Font* font, const std::string& language);

    /// A word is broken only when it is wider than a whole line.
    std::vector<Line> Break(float width) const;
    std::vector<Run> Runs(const Line& line) const;

private:
    enum class BreakAfter { Never, Allowed, Always };

    struct Character {
        char32_t code = 0;
        Run look;
        BreakAfter breakAfter = BreakAfter::Never;
    };

    void Parse(std::string_view markup);
    void FindBreaks(const std::string& language);
    void Measure();
    Line LineFrom(std::size_t begin, float width) const;

    std::vector<Character> characters;
};

} // namespace engine
