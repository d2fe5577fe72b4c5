#include "engine/ui/Camera.h"
#include "engine/ui/Compositor.h"
#include "engine/ui/Image.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

using Drawing = EngineTest;

MATCHER_P3(LooksLike, r, g, b, "") {
    *result_listener << arg.r << " " << arg.g << " " << arg.b;
    return std::abs(arg.r - r) < 0.02 && std::abs(arg.g - g) < 0.02 && std::abs(arg.b - b) < 0.02;
}

TEST_F(Drawing, SlicesFillsMasksAndGroupsComeOutAsPixels) {
    Pixels tile(8, 8);
    for (int i = 0; i < 64; ++i) tile.Set(i % 8, i / 8, i / 8 < 3 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    files.Write("Images/tile.border", "0 3 0 0");
    tile.SavePng(files / "Images/tile.png");
    Show(R"(<object anchors="0 0 0 0" pivot="0 0" size="100"><Image sprite="Images/tile" fill="0.5"/></object>
            <object anchors="0 0 0 0" pivot="0 0" position="200 0" size="100"><Mask/><Group alpha="0.5"/>
              <object size="400"><Image/></object></object>)");
    const Pixels screen = Running().Screenshot();
    EXPECT_THAT(screen.At(20, 1), LooksLike(1, 0, 0));
    EXPECT_THAT(screen.At(20, 20), LooksLike(0, 1, 0));
    EXPECT_THAT(screen.At(70, 20), LooksLike(0, 0, 0));
    EXPECT_THAT(screen.At(250, 50), LooksLike(0.5, 0.5, 0.5));
    EXPECT_THAT(screen.At(310, 50), LooksLike(0, 0, 0));
}

float Brightness(const Color& colour) {
    return 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
}

// The night's grey: each colour by its brightness alone, darker and bluer than by day, and nothing turned black.
TEST_F(Drawing, GreyIsTheBrightnessInTheDimAndCoolTonesOfMoonlight) {
    const std::vector<Color> colours{{0, 0, 0, 1}, {.2f, .2f, .2f, 1}, {.5f, .5f, .5f, 1},      {.8f, .8f, .8f, 1},
                                     {1, 1, 1, 1}, {0, 1, 0, 1},       {.587f, .587f, .587f, 1}};
    Pixels strip(int(colours.size()), 1);
    for (int i = 0; i < int(colours.size()); ++i) strip.Set(i, 0, colours[i]);
    strip.SavePng(files / "strip.png");
    Show(R"(<object anchors="0 0 0 0" pivot="0 0" size="700 100"><Image sprite="strip" material="Grey"/></object>)");
    const Pixels screen = Running().Screenshot();
    const auto night = [&](int i) { return screen.At(100 * i + 50, 50); };

    EXPECT_GT(Brightness(night(0)), .03f) << "black stays a dark blue";
    EXPECT_GT(night(0).b, night(0).r + .04f);
    for (int i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_GT(night(i).b, night(i).r + .04f);
        EXPECT_LT(Brightness(night(i)), Brightness(colours[i]) * .8f);
        EXPECT_GT(Brightness(night(i)), Brightness(night(i - 1)) + .05f) << "the picture keeps its contrast";
    }
    EXPECT_THAT(night(5), LooksLike(night(6).r, night(6).g, night(6).b)) << "green is as bright as this grey";
}

TEST_F(Drawing, AGlowAddsLightAndAnOutlineTakesOnlyTheShape) {
    Pixels green(1, 1);
    green.Set(0, 0, {0, 1, 0, 1});
    green.SavePng(files / "green.png");
    Show(R"(<object><Image color="red"/></object>
            <object position="-200 0" size="100"><Image sprite="green" material="Glow"/></object>
            <object size="100"><Image color="blue" material="Glow"/></object>
            <object position="200 0" size="100"><Image sprite="green"/><Outline color="blue" width="10"/></object>)");
    const Pixels screen = Running().Screenshot();
    EXPECT_THAT(screen.At(440, 360), LooksLike(1, 1, 0));
    EXPECT_THAT(screen.At(640, 360), LooksLike(1, 0, 1));
    EXPECT_THAT(screen.At(840, 360), LooksLike(0, 1, 0));
    EXPECT_THAT(screen.At(895, 360), LooksLike(0, 0, 1));
}

TEST_F(Drawing, WhatHasNoFiniteSizeIsLeftOut) {
    Show(R"(<object name="Odd"><Image/></object>)");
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
    const Pixels captured = Find<Camera>("Right")->Capture({100, 2000});
    EXPECT_EQ(captured.Height(), 2000);
    EXPECT_THAT(captured.At(50, 1000), LooksLike(1, 0, 0));

    const Pixels screen = Running().Screenshot();
    EXPECT_THAT(screen.At(300, 360), LooksLike(0, 0, 0));
    EXPECT_THAT(screen.At(650, 360), LooksLike(0, 0, 1));
    EXPECT_THAT(screen.At(900, 360), LooksLike(1, 0, 0));
}

} // namespace
