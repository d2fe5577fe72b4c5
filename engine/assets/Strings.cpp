/*
 * Helpers that cut, join, search and convert text byte by byte, independent of the locale. They
 * keep no state, and all but Trim return text of their own; Trim's result points into its
 * argument. DecodeUtf8 is the one that looks at whole characters, which it takes off the front
 * through DecodeFirst.
 */
#include "engine/assets/Strings.h"

#include <array>
#include <bit>

namespace engine {
namespace {

struct Decoded {
    char32_t character = U'\uFFFD';
    size_t length = 1;
};

// The text must not be empty. The lead byte's leading one bits give the length: E2 82 AC has
// three, the mask 0x0F leaves 2, and two steps of six bits make 0x20AC. Each failure returns the
// default, U+FFFD with length 1, so decoding resumes at the very next byte.
Decoded DecodeFirst(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    // One leading one bit marks a continuation byte, which cannot start a character.
    if (length == 1 || length > 4 || length > text.size()) return {};

    char32_t character = lead & (0x7Fu >> length);
    for (const unsigned char next : text.substr(1, length - 1)) {
        if (std::countl_one(next) != 1) return {};
        character = character << 6 | (next & 0x3Fu);
    }
    // Refuses a character written longer than needed: C0 80 would give 0, below the 0x80 that two
    // bytes must reach.
    constexpr std::array<char32_t, 5> smallestOfLength = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < smallestOfLength[length] || character > 0x10FFFF || surrogate) return {};
    return {character, length};
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        const size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        // The last piece is added before this test, so "a," ends with an empty piece and empty
        // text gives one.
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Compares addresses, not contents, so a piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    while (!from.empty()) {
        const size_t match = text.find(from);
        if (match == std::string_view::npos) break;
        result.append(text.substr(0, match)).append(to);
        // The search goes on behind the match, so inserted text is never searched: "aa" to "b"
        // turns "aaa" into "ba".
        text.remove_prefix(match + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

std::string FileStem(std::string_view path) {
    // Folders go first, so that a dot in a folder's name is not taken for the extension's.
    if (const size_t slash = path.find_last_of("/\\"); slash != std::string_view::npos) path.remove_prefix(slash + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const Decoded first = DecodeFirst(text);
        characters.push_back(first.character);
        text.remove_prefix(first.length);
    }
    return characters;
}

} // namespace engine
