/*
 * Turns marked-up text into measured characters and cuts those into lines. The constructor does
 * the measuring once, in a fixed order: Parse splits tags from text, FaceWith picks a typeface for
 * each visible character, FindBreaks marks where a line may end, and Measure needs both faces and
 * breaks to set the widths. After that Break can be called with different widths, and Runs joins
 * the characters of a line into pieces that look alike.
 */
#include "engine/ui/Paragraph.h"

#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/FieldValue.h"

#include <linebreak.h>
#include <string_view>

namespace engine {
namespace {

/// In the order in which they are asked. The last is large, and is read only when a text gets that far.
constexpr std::array fallbackFonts{"Fonts/NotoSans-Regular", "Fonts/NotoSansSymbols2-Regular",
                                   "Fonts/NotoSansCJK-Regular"};
// Stands for a sprite among the codes, so that the line breaking library sees one character there.
constexpr char32_t spriteCode = U'\uFFFC';
constexpr char32_t zeroWidthSpace = U'\u200B';

bool IsInvisible(char32_t code) {
    return code < U' ' || code == zeroWidthSpace;
}

bool IsBlank(char32_t code) {
    return code == U' ' || IsInvisible(code);
}

bool IsHangul(char32_t code) {
    return code >= U'\uAC00' && code <= U'\uD7A3';
}

/// Small kana and the length mark belong to the sound before them, so Japanese never begins a line with one. The line
/// breaking library allows a break before them all the same.
bool IsSmallKanaOrLengthMark(char32_t code) {
    static constexpr std::u32string_view marks = U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーｰ";
    return marks.find(code) != std::u32string_view::npos || (code >= U'\u31F0' && code <= U'\u31FF') ||
           (code >= U'\uFF67' && code <= U'\uFF6F');
}

std::string EncodeUtf8(char32_t code) {
    if (code < 0x80) return {static_cast<char>(code)};
    const int following = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The shifted mask supplies the high bits of the first byte and the cast drops the rest:
    // U+00E9 has one following byte, so 0x7fc0 | 3 becomes 0xc3, and then comes 0xa9.
    std::string bytes{static_cast<char>((0xff80U >> following) | (code >> (6 * following)))};
    for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80U | ((code >> (6 * i)) & 0x3fU));
    return bytes;
}

// When no face has the character, the first one found is returned, so that there is still
// something to measure with; null comes back only when there is no font at all.
Typeface* FaceWith(char32_t code, Font* font, const std::string& language) {
    Typeface* first = font ? &font->FaceFor(language) : nullptr;
    if (first && first->Has(code)) return first;
    for (const char* path : fallbackFonts) {
        const std::shared_ptr<Font> fallback = Assets().LoadFont(path);
        if (!fallback) continue;
        Typeface& face = fallback->FaceFor(language);
        if (face.Has(code)) return &face;
        if (!first) first = &face;
    }
    return first;
}

/// What follows the given start of a tag, without quotes.
std::optional<std::string> ValueOf(std::string_view tag, std::string_view start) {
    return tag.starts_with(start) ? std::optional(ReplaceAll(tag.substr(start.size()), "\"", "")) : std::nullopt;
}

bool LookAlike(const Paragraph::Run& a, const Paragraph::Run& b) {
    // A null face matches nothing, so sprites and invisible characters remain runs of their own.
    return a.face && a.face == b.face && a.color == b.color;
}

} // namespace

Paragraph::Paragraph(std::string_view markup, Font* font, const std::string& language) {
    Parse(markup);
    for (Character& character : characters)
        if (!character.look.text.empty()) character.look.face = FaceWith(character.code, font, language);
    FindBreaks(language);
    Measure();
}

void Paragraph::Parse(std::string_view markup) {
    // The bottom entry means that no colour was given. It is never popped, so a surplus closing
    // tag changes nothing.
    std::vector<std::optional<Color>> colors{std::nullopt};
    const auto takeTag = [&](std::string_view tag) {
        if (const auto color = TryParseColor(ValueOf(tag, "color=").value_or(""))) {
            colors.push_back(color);
        } else if (tag == "/color") {
            if (colors.size() > 1) colors.pop_back();
        } else if (const auto path = ValueOf(tag, "sprite=")) {
            characters.push_back({spriteCode, {.sprite = Assets().LoadSprite(*path)}});
        } else {
            return false;
        }
        return true;
    };
    while (!markup.empty()) {
        const std::size_t close = markup.front() == '<' ? markup.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && takeTag(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1, so a '<' that opens no tag is taken as text and the loop still
        // moves on: "a<b" gives "a", then "<b".
        const std::string_view plain = markup.substr(0, markup.find('<', 1));
        for (char32_t code : DecodeUtf8(plain)) {
            if (code == U'\t') code = U' ';
            // A line feed keeps its code for the line breaking but has nothing to draw.
            characters.push_back({code, {.text = IsInvisible(code) ? "" : EncodeUtf8(code), .color = colors.back()}});
        }
        markup.remove_prefix(plain.size());
    }
}

void Paragraph::FindBreaks(const std::string& language) {
    if (characters.empty()) return;
    std::vector<utf32_t> codes;
    for (const Character& character : characters) codes.push_back(character.code);
    std::string breaks(codes.size(), '\0');
    init_linebreak();
    set_linebreaks_utf32(codes.data(), codes.size(), language.c_str(), breaks.data());
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) {
        // Korean may be broken between any two syllables, but reads better when its words are kept whole.
        const bool inKoreanWord = IsHangul(codes[i]) && IsHangul(codes[i + 1]);
        const bool keptWithSound = IsSmallKanaOrLengthMark(codes[i + 1]);
        if (breaks[i] == LINEBREAK_ALLOWBREAK && !inKoreanWord && !keptWithSound)
            characters[i].breakAfter = BreakAfter::Allowed;
        if (breaks[i] == LINEBREAK_MUSTBREAK) characters[i].breakAfter = BreakAfter::Always;
    }
}

void Paragraph::Measure() {
    for (auto word = characters.begin(); word != characters.end();) {
        Run& first = word->look;
        // A sprite of 64 by 32 pixels becomes 2.1 wide. A height below one counts as one, which
        // avoids a division by zero.
        if (first.sprite) first.width = spriteHeight * first.sprite->Size().x / std::max(first.sprite->Size().y, 1.f);
        auto end = word + 1;
        while (end != characters.end() && end[-1].breakAfter == BreakAfter::Never && !IsBlank(end->code) &&
               LookAlike(first, end->look))
            ++end;
        if (first.face) {
            // Kerning belongs to the whole word, and is shared out among its letters.
            std::string text;
            float unkerned = 0;
            for (Character& letter : std::span(word, end)) {
                text += letter.look.text;
                unkerned += letter.look.width = first.face->Width(letter.look.text);
            }
            // Letters of 0.6 and 0.4 whose word measures 0.9 are scaled to 0.54 and 0.36; a group
            // without width keeps the factor 1.
            const float kerning = unkerned > 0 ? first.face->Width(text) / unkerned : 1;
            for (Character& letter : std::span(word, end)) letter.look.width *= kerning;
        }
        word = end;
    }
}

Paragraph::Line Paragraph::LineFrom(std::size_t begin, float width) const {
    Line line{begin, begin};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (const Character& character : std::span(characters).subspan(begin)) {
        pen += character.look.width;
        // Blanks move the pen but neither overflow nor widen the line, so spaces at its end hang
        // over unmeasured.
        if (!IsBlank(character.code)) {
            // An overflow goes back to the last allowed break. Without one the word is cut, but
            // only once something with a width is on the line, so that Break always advances:
            // three letters of 2 in a width of 5 give a line of two letters, 4 wide.
            if (pen > width && line.width > 0) return atLastBreak.value_or(Line{begin, line.end, line.width, true});
            line.width = pen;
        }
        ++line.end;
        if (character.breakAfter == BreakAfter::Always) break;
        // Copied after the end has moved on, so the character before the break belongs to this
        // line.
        if (character.breakAfter == BreakAfter::Allowed) atLastBreak = line;
    }
    return line;
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < characters.size(); begin = lines.back().end)
        lines.push_back(LineFrom(begin, width));
    return lines;
}

std::vector<Paragraph::Run> Paragraph::Runs(const Line& line) const {
    std::vector<Run> runs;
    for (const Character& character : std::span(characters).subspan(line.begin, line.end - line.begin)) {
        if (runs.empty() || !LookAlike(runs.back(), character.look)) {
            runs.push_back(character.look);
        } else {
            runs.back().text += character.look.text;
            runs.back().width += character.look.width;
        }
    }
    return runs;
}

} // namespace engine
