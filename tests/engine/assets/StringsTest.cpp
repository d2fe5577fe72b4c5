/*
 * Pins down the edge cases of the string helpers: empty pieces, empty search text, several dots
 * and broken UTF-8.
 */
#include "engine/assets/Strings.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Strings, EmptyPiecesSurviveSplittingAndJoining) {
    EXPECT_THAT(Split("", ','), ElementsAre(""));
    EXPECT_THAT(Split(",a,,", ','), ElementsAre("", "a", "", ""));
    EXPECT_EQ(Join(Split(",a,,", ','), ","), ",a,,");
}

TEST(Strings, ReplacingNeverLooksAtItsOwnOutput) {
    EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Strings, FileStemDropsFoldersAndOneExtension) {
    EXPECT_EQ(FileStem("https://games.example/a.b/cat.v2.png"), "cat.v2");
    EXPECT_EQ(FileStem("a.b\\cat"), "cat");
}

TEST(Strings, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(DecodeUtf8("aé★😀"), U"aé★😀");
    EXPECT_EQ(DecodeUtf8("\xC3z"), U"\uFFFDz");
    // One replacement for each byte: a sequence cut short, an overlong form, a surrogate, a value
    // beyond U+10FFFF and a byte that UTF-8 does not use.
    for (const std::string_view bad : {"\xE2\x98", "\xC0\xAF", "\xED\xA0\x80", "\xF7\xBF\xBF\xBF", "\xFF"}) {
        EXPECT_EQ(DecodeUtf8(bad), std::u32string(bad.size(), U'\uFFFD'));
    }
}

} // namespace
} // namespace engine
