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

TEST_F(Drawing, SlicesFillsMasksGroupsAndGreyComeOutAsPixels) {
    Pixels tile(8, 8);
    for (int i = 0; i < 64; ++i) tile.Set(i % 8, i / 8, i / 8 < 3 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    files.Write("Images/tile.border", "0 3 0 0");
    tile.SavePng(files / "Images/tile.png");
    Show(R"(<object anchors="0 0 0 0" pivot="0 0" size="100"><Image sprite="Images/tile" fill="0.5"/></object>
            <object anchors="0 0 0 0" pivot="0 0" position="200 0" size="100"><Mask/><Group alpha="0.5"/>
              <object size="400"><Image/></object></object>
            <object anchors="1 1 1 1" pivot="1 1" size="100"><Image sprite="Images/tile" material="Grey"/></object>)");
    const Pixels screen = Running().Screenshot();
    EXPECT_THAT(screen.At(20, 1), LooksLike(1, 0, 0));
    EXPECT_THAT(screen.At(20, 20), LooksLike(0, 1, 0));
    EXPECT_THAT(screen.At(70, 20), LooksLike(0, 0, 0));
    EXPECT_THAT(screen.At(250, 50), LooksLike(0.5, 0.5, 0.5));
    EXPECT_THAT(screen.At(310, 50), LooksLike(0, 0, 0));
    EXPECT_THAT(screen.At(1250, 700), LooksLike(0.587, 0.587, 0.587));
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
