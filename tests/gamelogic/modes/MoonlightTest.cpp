/*
 * Draws seven flat colours side by side on the canvas, applies the night tones to it and compares
 * the screenshot with the colours that went in. The matcher and the brightness helper serve these
 * comparisons on the pixels read back.
 */
#include "engine/ui/Image.h"
#include "gamelogic/modes/GameLogicController.h"
#include "tests/support/EngineTest.h"

namespace fennow {
namespace {

using Moonlight = EngineTest;

MATCHER_P(LooksLike, colour, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - colour.r) < 0.02 && std::abs(arg.g - colour.g) < 0.02 && std::abs(arg.b - colour.b) < 0.02;
}

float Brightness(const Color& colour) {
    return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
}

// The night mode's picture: each colour by its brightness alone, darker and bluer than by day, and nothing turned
// black.
TEST_F(Moonlight, TheNightShowsTheBrightnessInTheDimAndCoolTonesOfMoonlight) {
    // Entries 0 to 4 are greys in rising order, as the loop below compares each with the one
    // before. Entries 5 and 6 have equal brightness, since green weighs 0.587.
    const std::vector<Color> colours{{0, 0, 0, 1}, {.2f, .2f, .2f, 1}, {.5f, .5f, .5f, 1},      {.8f, .8f, .8f, 1},
                                     {1, 1, 1, 1}, {0, 1, 0, 1},       {.587f, .587f, .587f, 1}};
    Pixels strip(int(colours.size()), 1);
    for (int i = 0; i < int(colours.size()); ++i) strip.Set(i, 0, colours[i]);
    strip.SavePng(files / "strip.png");
    Show(R"(<object anchors="0 0 0 0" pivot="0 0" size="700 100"><Image sprite="strip"/></object>)");
    GameLogicController::ApplyGrayscaleToCanvas(Find("Canvas"), Material::Toned, GameLogicController::NightTones());
    Step();
    const Pixels screen = Running().Screenshot();
    // The seven-pixel strip is stretched to 700 by 100, so colour 2 covers x from 200 to 300 and
    // is read at 250, away from the edges to its neighbours.
    const auto night = [&](int i) { return screen.At(100 * i + 50, 50); };

    EXPECT_GT(Brightness(night(0)), .03f) << "black stays a dark blue";
    EXPECT_GT(night(0).b, night(0).r + .04f);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(night(i).b, night(i).r + .04f);
        EXPECT_LT(Brightness(night(i)), Brightness(colours[i]) * .8f);
        EXPECT_GT(Brightness(night(i)), Brightness(night(i - 1)) + .05f) << "the picture keeps its contrast";
    }
    EXPECT_THAT(night(5), LooksLike(night(6))) << "green is as bright as this grey";
}

} // namespace
} // namespace fennow
