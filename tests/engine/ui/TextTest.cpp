/*
 * Measures text and looks at the quads it is drawn with, without reading the screen in most cases.
 * Label builds a scene with a single text, and Picture composes the world as it is at that moment,
 * so a change to the label shows up without a frame in between. Ink reduces such a picture to the
 * area it covers. The later tests deal with fonts that are loaded on demand, with the shapes of
 * characters in different languages and with the breaking of Japanese lines.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Font.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Paragraph.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class TextTest : public EngineTest {
protected:
    Text& Label(const std::string& words, Vec2 size) {
        // The words are set from code afterwards, because some tests use "<", which would be read
        // as markup within the scene. The reference returned is good until the next scene is
        // shown.
        Show(R"(<object name="Label" size="1 1"><Text fontSize="40"/></object>)");
        Text& label = *Find<Text>("Label");
        label.text = words;
        label.Rect().SetSize(size);
        return label;
    }

    DrawList Picture() {
        DrawList picture;
        Compose(Running().world, picture);
        return picture;
    }

    Bounds Ink() {
        const DrawList picture = Picture();
        const auto bounds = [](const Quad& quad) { return Bounds::Between(quad.corners[0], quad.corners[2]); };
        // Starts from the first quad and not from an empty area, which would draw the origin into
        // the union. A picture without quads makes at() throw.
        Bounds ink = bounds(picture.quads.at(0));
        for (const Quad& quad : picture.quads) ink = ink.Union(bounds(quad));
        return ink;
    }
};

TEST_F(TextTest, PreferredSizeFollowsEveryChangeAndHoldsTheText) {
    Text& label = Label("brass key", {1000, 100});
    const float width = label.PreferredWidth();
    const float line = label.PreferredHeight();
    EXPECT_NEAR(Ink().width, width, 8);

    label.fontSize = 20;
    EXPECT_FLOAT_EQ(label.PreferredWidth(), width / 2);
    // Exactly the preferred size must be enough, without a rounding error that wraps the last
    // word.
    label.Rect().SetSize({width / 2, line / 2});
    EXPECT_FALSE(label.Overflows());
    // Two pixels less force a second line. Two lines of half the height are as high as the one
    // line at the start.
    label.Rect().SetSize({width / 2 - 2, line / 2});
    EXPECT_FLOAT_EQ(label.PreferredHeight(), line);
    EXPECT_TRUE(label.Overflows());
    label.truncate = true;
    // One quad is drawn for the line that fits, and the second line is left out.
    EXPECT_EQ(Picture().quads.size(), 1U);
}

TEST_F(TextTest, BestFitShrinksALongWordButWrapsChinese) {
    Text& label = Label("Uhrmacherwerkstatt", {200, 400});
    label.bestFit = true;
    EXPECT_LT(label.ShownFontSize(), 24);
    // The word has no place to break, so its size has to shrink. It still fills most of the 200
    // pixels, which shows that it shrinks no further than needed.
    EXPECT_GT(label.ShownSize().x, 185);
    EXPECT_FALSE(label.Overflows());

    label.text = "钟已经等得够久了，跟着猫走。";
    // Chinese may break between characters, so these 14 keep their size of 40: five fit into 200
    // pixels, which makes three lines and three quads.
    EXPECT_EQ(label.ShownFontSize(), 40);
    EXPECT_EQ(Picture().quads.size(), 3U);
    EXPECT_FALSE(label.Overflows());
}

TEST_F(TextTest, AlignmentPutsTheTextIntoEachCorner) {
    Text& label = Label("H", {600, 400});
    for (int code = 0; code < 9; ++code) {
        label.alignment = static_cast<Alignment>(code);
        // The alignments are numbered row by row from the upper left, so code 5 is row 1 and
        // column 2: the middle of the right edge.
        const auto [row, column] = std::div(code, 3);
        // The label reaches from x = 340 to 940 and from y = 160 to 560. The outer centres lie 15
        // pixels from the sides and 24 from the top and bottom, about half the size of the letter.
        EXPECT_NEAR(Ink().Center().x, 355 + 285 * column, 3) << code;
        EXPECT_NEAR(Ink().Center().y, 536 - 176 * row, 3) << code;
    }
}

TEST_F(TextTest, TagsColourWordsAndShowSpritesWhileOtherBracketsStay) {
    Text& label = Label("a <color=#ff0000>key</color><sprite=Images/UI/star> <b", {600, 100});
    label.color = {0, 0, 1, 0.5f};
    const std::vector<Quad> quads = Picture().quads;
    ASSERT_EQ(quads.size(), 4U);
    // The tag replaces the colour but keeps the opacity of the label.
    EXPECT_EQ(quads[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(quads[2].texture->Name(), "star");
    // The unfinished "<b" is drawn as ordinary text in the colour of the label.
    EXPECT_EQ(quads[3].color, label.color);
}

TEST_F(TextTest, IsDrawnPixelForPixelAtAnyScaleAndAlikeInEveryFrame) {
    // The odd size puts the edges of the label on half pixels, such as 640 - 200.5 = 439.5, so the
    // text has to be moved onto whole ones.
    Text& label = Label("Pendulum", {401, 99});
    for (const float scale : {0.37f, 1.f, 2.25f}) {
        label.Rect().SetScale(scale);
        Wait(0.2f);
        const DrawList picture = Picture();
        const Quad& quad = picture.quads.at(0);
        // A quad as wide on the screen as its part of the texture shows one texel per pixel, so
        // the letters are not blurred by scaling.
        EXPECT_NEAR(quad.corners[2].x - quad.corners[0].x, quad.source.width, 0.01);
        EXPECT_NEAR(quad.corners[0].x, std::round(quad.corners[0].x), 0.01);
        EXPECT_NEAR(quad.corners[0].y, std::round(quad.corners[0].y), 0.01);
        Step();
        EXPECT_EQ(Picture(), picture);
    }
}

TEST_F(TextTest, TheEastAsianFontIsReadOnlyWhenNeededAndABrokenOneIsNamed) {
    // A broken file in place of the font makes any attempt to read it visible as an error.
    files.Write("Fonts/NotoSansCJK-Regular.ttc", "no font");
    Text& label = Label("Příliš ★ Їжак ő ș", {900, 100});
    EXPECT_EQ(Picture().quads.size(), 3U);
    EXPECT_THAT(errors, testing::IsEmpty());
    label.text = "猫";
    // Composing is what asks for the font, so the picture is made just for the error it causes.
    Picture();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("NotoSansCJK")));
}

TEST_F(TextTest, ChineseCharactersTakeTheirRegionsShapes) {
    // The languages need a file of texts each, though an empty one will do here.
    files.Write("Texts/ja.json", "{}");
    files.Write("Texts/zh-CHS.json", "{}");
    Label("直", {100, 100});
    // Returns the opacity of each pixel in the texture of the character, which is its shape
    // without its colour. The label stays the same, so a difference can come only from the
    // language.
    const auto coverageIn = [this](const char* language) {
        Texts().SetLanguage(language);
        std::vector<int> coverage;
        for (const auto& pixel : Picture().quads.at(0).texture->Read().Rows()) coverage.push_back(pixel.a);
        return coverage;
    };
    EXPECT_NE(coverageIn("ja"), coverageIn("zh-CHS"));
}

TEST_F(TextTest, NoJapaneseLineBeginsWithASmallKanaOrTheLengthMark) {
    const Paragraph paragraph("ボーナスステージが出現！ちょっとキャッシュ", nullptr, "ja");
    const std::set<std::string> neverFirst{"ー", "ょ", "っ", "ャ", "ッ", "ュ"};
    int lines = 0;
    // From three characters to a line, where even "ちょっ" need not be broken.
    for (float width = 3; width < 12; width += 0.25f) {
        for (const Paragraph::Line& line : paragraph.Break(width)) {
            // Each of these characters takes three bytes in UTF-8, so three bytes are exactly the
            // first character.
            const std::string first = paragraph.Runs(line).at(0).text.substr(0, 3);
            EXPECT_FALSE(neverFirst.contains(first)) << "a line begins with " << first << " at a width of " << width;
            ++lines;
        }
    }
    // Makes sure that the loops have really looked at lines. The 21 characters are broken at 36
    // widths, with at least seven lines at the narrowest.
    EXPECT_GT(lines, 100);
}

} // namespace
} // namespace engine
