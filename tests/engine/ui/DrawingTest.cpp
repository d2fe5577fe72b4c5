/*
 * Draws small scenes and checks the result, mostly by reading single pixels of a screenshot.
 * Pictures are made pixel by pixel, saved as PNG files and loaded through the scene like any other
 * sprite, so the whole path from file to screen takes part. One test stops earlier and looks at
 * the list of quads that Compose produces, and another also captures a camera directly. Pixel
 * coordinates start at the lower left, and what nothing covers is black.
 */
#include "engine/ui/Camera.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Drawing = EngineTest;

// Allows a difference of 0.02 per channel, about five of the 255 steps, to absorb rounding.
// Opacity is not compared. The listener prints the real colour when a check fails.
MATCHER_P3(LooksLike, r, g, b, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - r) < 0.02 && std::abs(arg.g - g) < 0.02 && std::abs(arg.b - b) < 0.02;
}

TEST_F(Drawing, SlicesFillsMasksAndGroupsComeOutAsPixels) {
    Pixels tile(8, 8);
    // The three lowest rows are red and the other five are green, and the border file marks just
    // these three rows as the lower edge.
    for (int i = 0; i < 64; ++i) tile.Set(i % 8, i / 8, i / 8 < 3 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    files.Write("Images/tile.border", "0 3 0 0");
    tile.SavePng(files / "Images/tile.png");
    Show(R"(<object anchors="0 0 0 0" pivot="0 0" size="100"><Image sprite="Images/tile" fill="0.5"/></object>
            <object anchors="0 0 0 0" pivot="0 0" position="200 0" size="100"><Mask/><Group alpha="0.5"/>
              <object size="400"><Image/></object></object>)");
    const Pixels screen = Running().Screenshot();
    // The border keeps its height of 3 pixels while the rest is stretched, so y = 1 is red and y =
    // 20 is green. Stretched as a whole, the red would reach up to 37 and cover both points.
    EXPECT_THAT(screen.At(20, 1), LooksLike(1, 0, 0));
    EXPECT_THAT(screen.At(20, 20), LooksLike(0, 1, 0));
    // Half the fill leaves the picture between x = 0 and 50, so nothing is drawn at 70.
    EXPECT_THAT(screen.At(70, 20), LooksLike(0, 0, 0));
    // White at half opacity over black gives 0.5. The child is 400 wide, but the mask ends at x =
    // 300 and cuts it off before 310.
    EXPECT_THAT(screen.At(250, 50), LooksLike(0.5, 0.5, 0.5));
    EXPECT_THAT(screen.At(310, 50), LooksLike(0, 0, 0));
}

// The toned material shows a colour's brightness alone, in the colour that the game's ramp gives that brightness.
TEST_F(Drawing, TheTonedMaterialShowsEachBrightnessInTheColourOfItsRamp) {
    const std::vector<Color> colours{{0, 0, 0, 1}, {.5f, .5f, .5f, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}, {1, 0, 0, .5f}};
    Pixels strip(int(colours.size()), 1);
    for (int i = 0; i < int(colours.size()); ++i) strip.Set(i, 0, colours[i]);
    strip.SavePng(files / "strip.png");
    Show(R"(<object name="Ramped" anchors="0 0 0 0" pivot="0 0" size="500 100"><Image sprite="strip" material="Toned"/>
            </object><object anchors="0 0 0 0" pivot="0 0" position="0 100" size="500 100">
              <Image sprite="strip" material="Toned"/></object>)");
    auto ramp = std::make_shared<ToneRamp>();
    // Red rises and green falls with the brightness while blue stays fixed, so the colour on the
    // screen tells which entry of the ramp was used.
    for (int i = 0; i < 256; ++i) (*ramp)[i] = {std::uint8_t(i), std::uint8_t(255 - i), 200, 0xff};
    // Both images share the sprite and the material. The ramp is set on just one of them, so the
    // other shows what happens without it.
    Find<Image>("Ramped")->tones = ramp;
    Step();
    const Pixels screen = Running().Screenshot();
    // Each of the five colours is stretched to 100 pixels. Reading the middle keeps clear of the
    // edges, where neighbours could blend.
    const auto ramped = [&](int i) { return screen.At(100 * i + 50, 50); };
    const auto plain = [&](int i) { return screen.At(100 * i + 50, 150); };

    EXPECT_THAT(ramped(0), LooksLike(0, 1, 200 / 255.f));
    EXPECT_THAT(ramped(1), LooksLike(127 / 255.f, 128 / 255.f, 200 / 255.f));
    EXPECT_THAT(ramped(2), LooksLike(1, 0, 200 / 255.f));
    EXPECT_THAT(ramped(3), LooksLike(149 / 255.f, 106 / 255.f, 200 / 255.f)) << "green is 0.587 bright";
    // Red has a brightness of 0.299, which leads to entry 76 with the colour (76, 179, 200). The
    // opacity of one half then halves each channel over the black ground.
    EXPECT_THAT(ramped(4), LooksLike(76 / 255.f * .5f, 179 / 255.f * .5f, 200 / 255.f * .5f))
        << "and keeps its opacity";
    EXPECT_THAT(plain(1), LooksLike(127 / 255.f, 127 / 255.f, 127 / 255.f)) << "without a ramp: grey";
    EXPECT_THAT(plain(3), LooksLike(149 / 255.f, 149 / 255.f, 149 / 255.f));
}

TEST_F(Drawing, AGlowAddsLightAndAnOutlineTakesOnlyTheShape) {
    Pixels green(1, 1);
    green.Set(0, 0, {0, 1, 0, 1});
    green.SavePng(files / "green.png");
    // The first image has no size and fills the screen with red, the ground to which the glowing
    // images add their light. Green on red must give yellow and blue on red magenta; ordinary
    // drawing would replace the red.
    Show(R"(<object><Image color="red"/></object>
            <object position="-200 0" size="100"><Image sprite="green" material="Glow"/></object>
            <object size="100"><Image color="blue" material="Glow"/></object>
            <object position="200 0" size="100"><Image sprite="green"/><Outline color="blue" width="10"/></object>)");
    const Pixels screen = Running().Screenshot();
    EXPECT_THAT(screen.At(440, 360), LooksLike(1, 1, 0));
    EXPECT_THAT(screen.At(640, 360), LooksLike(1, 0, 1));
    EXPECT_THAT(screen.At(840, 360), LooksLike(0, 1, 0));
    // The square ends at x = 890 and its outline at 900. At 895 the outline is pure blue; if it
    // took over the colour of the sprite as well, blue times green would be black.
    EXPECT_THAT(screen.At(895, 360), LooksLike(0, 0, 1));
}

TEST_F(Drawing, WhatHasNoFiniteSizeIsLeftOut) {
    Show(R"(<object name="Odd"><Image/></object>)");
    // Such a size can come out of a division by zero. The image is the only thing in the scene, so
    // the list of quads must stay empty.
    for (const float width : {NAN, INFINITY}) {
        Find("Odd")->Rect().SetSize({width, 10});
        DrawList picture;
        Compose(Running().world, picture);
        EXPECT_TRUE(picture.quads.empty()) << width;
    }
}

TEST_F(Drawing, CamerasKeepToTheirViewportsBeneathOverlaysAndCaptureAtAnySize) {
    ASSERT_TRUE(Load(R"(<object name="Overlay"><Canvas/><object size="50"><Image color="blue"/></object></object>
        <object name="Right"><Camera viewport="0.5 0 0.5 1"/></object>
        <object name="Seen"><Canvas camera="Right"/><object size="5000"><Image color="red"/></object></object>)"));
    // The capture is taller than the screen, so it cannot be a copy of what is shown there.
    const Pixels captured = Find<Camera>("Right")->Capture({100, 2000});
    EXPECT_EQ(captured.Height(), 2000);
    EXPECT_THAT(captured.At(50, 1000), LooksLike(1, 0, 0));

    const Pixels screen = Running().Screenshot();
    // The red image is far wider than the screen, yet it stays within the right half that the
    // viewport of its camera covers.
    EXPECT_THAT(screen.At(300, 360), LooksLike(0, 0, 0));
    // The overlay reaches from x = 615 to 665 and lies above the camera's picture, although it
    // comes first in the document.
    EXPECT_THAT(screen.At(650, 360), LooksLike(0, 0, 1));
    EXPECT_THAT(screen.At(900, 360), LooksLike(1, 0, 0));
}

} // namespace
