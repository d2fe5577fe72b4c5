/*
 * Checks how the flat picture of a level fits the screen and how it is zoomed and scrolled by
 * wheel, pinch, drag, pointer, keys and direct calls. Tests read the scale of LevelCanvas and the
 * world bounds of BackgroundArt before and after an input. Many zoom in first, because the picture
 * needs to be larger than its view before it can be seen to scroll. Points are in screen units
 * with y growing upwards.
 */
#include "core/ui/GUIParameters.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "gamelogic/view/ZoomCanvas.h"
#include "tests/support/SmallLevel.h"

namespace fennow {
namespace {

class LevelViewTest : public SmallLevel {
protected:
    LevelViewTest() { AddItems(2); }

    static float Zoom() { return Find<Canvas>("LevelCanvas")->ScaleFactor(); }
    static Bounds Picture() { return Named("BackgroundArt")->Rect().WorldBounds(); }
};

TEST_F(LevelViewTest, ThePictureCoversAllAboveThePanelOnEveryScreen) {
    Open();
    // Pairs a screen with the share of its height that the bottom panel takes: 0.15 * 240 = 36 on
    // the first, which leaves 204 for the picture and makes the menu button 0.85 * 36 = 30.6 high.
    for (const auto& [size, share] : {std::pair{Vec2{600, 240}, 0.15f}, {{832, 624}, 0.13f}, {{2400, 1152}, 0.11f}}) {
        Resize(size);
        Wait(1);
        const float panelTop = Named("BottomPanel")->Rect().WorldBounds().Max().y;
        EXPECT_NEAR(panelTop, share * size.y, 0.5f);
        // The picture may reach beyond the area above the panel, so it is cut to that area first;
        // a cut as large as the area means that no part is bare.
        const Bounds seen = Picture().Intersection(Bounds::Between({0, panelTop}, size));
        EXPECT_NEAR(seen.width, size.x, 0.5f);
        EXPECT_NEAR(seen.height, size.y - panelTop, 0.5f);
        EXPECT_NEAR(Named("MenuButton")->Rect().WorldBounds().height, 0.85f * panelTop, 0.5f);
    }
}

TEST_F(LevelViewTest, TheWheelZoomsAboutThePointerWithinTheLimits) {
    Open();
    const float smallest = Zoom();
    const Vec2 coin = Item("coin")->Rect().WorldPosition();
    MoveTo(coin);
    // Twenty notches overshoot the limit on purpose, so the scale has to stop exactly at it.
    Wheel(20);
    EXPECT_EQ(Zoom(), GUIParameters::maxZoom);
    EXPECT_LT(Distance(Item("coin")->Rect().WorldPosition(), coin), 1);
    Wheel(-20);
    EXPECT_EQ(Zoom(), smallest);

    // Scrolling is freed again before the menu opens, so that the menu alone has to stop the
    // second notch. The scale is at its smallest, where a notch inwards would show.
    Find<ZoomCanvas>("LevelCanvas")->FixScroll(true);
    Wheel(1);
    Find<ZoomCanvas>("LevelCanvas")->FixScroll(false);
    Tap("MenuButton");
    Wheel(1);
    EXPECT_EQ(Zoom(), smallest);
}

TEST_F(LevelViewTest, APinchZoomsAndLeavesThePictureDraggable) {
    touch = true;
    Open();
    Pinch(600);
    EXPECT_EQ(Zoom(), GUIParameters::maxZoom);
    const float left = Picture().x;
    Drag({600, 400}, {700, 400});
    EXPECT_NEAR(Picture().x, left + 100, 1);
    // Neither the pinch nor the drag may be counted as a press on the picture.
    EXPECT_EQ(Mode().countPress, 0);
}

TEST_F(LevelViewTest, ThePointerScrollsFromAnEdgeAfterHalfASecondButNotFromThePanel) {
    Open();
    MoveTo({640, 400});
    Wheel(20);
    const float left = Picture().x;
    // This point is at the left edge but over the panel. The second spent here must not count
    // towards the half second, or the picture would already move within the 0.4 that follows.
    MoveTo({5, 20});
    Wait(1);
    MoveTo({5, 400});
    Wait(0.4f);
    EXPECT_EQ(Picture().x, left);
    Wait(2);
    EXPECT_NEAR(Picture().x, 0, 0.5f);
}

TEST_F(LevelViewTest, ATapNearAnEdgeLeavesThePictureWhereItIsUntilThePointerComesBack) {
    Open();
    MoveTo({640, 400});
    Wheel(20);
    const Vec2 place = Picture().Min();
    for (const Vec2 edge : {Vec2{640, 715}, {5, 400}}) {
        Tap(edge);
        Wait(2);
        EXPECT_EQ(Picture().Min(), place) << "a tap at " << edge.x << ", " << edge.y;
    }
    // The pointer has to leave the edge and return before scrolling is allowed again.
    MoveTo({640, 400});
    MoveTo({640, 715});
    Wait(1);
    EXPECT_NE(Picture().Min(), place);
}

TEST_F(LevelViewTest, TheArrowKeysScrollAsFarAsThePictureGoes) {
    Open();
    MoveTo({640, 400});
    Wheel(20);
    // No key is released, so both stay held until the picture's upper right corner meets that of
    // the screen.
    for (const Key key : {Key::Right, Key::Up}) window.Send({.kind = InputEvent::Kind::KeyDown, .key = key});
    Wait(1);
    EXPECT_LT(Distance(Picture().Max(), Screen().Size()), 0.5f);
}

TEST_F(LevelViewTest, ASceneMaySetThePicturesShareOfTheScreen) {
    Open();
    // The share is both the minimum zoom and the part of the 720 high screen given to LevelPanel:
    // 0.7 gives 504, and ignoring the panel gives the full 720.
    for (const auto& [field, share] : {std::pair{"levelPanelSize='0.7'", 0.7f}, {"ignorePanelSize='true'", 1.f}}) {
        files.Write("Scenes/Study.xml", fmt::format(R"(<scene><use template="Templates/Level" picture="Templates/Small"
            half="Templates/Small"><in path="GuiPanel"><GUIPanelResizer {}/></in></use></scene>)",
                                                    field));
        Restart();
        bot::Open(*this, location, GameType::FindObject);
        EXPECT_FLOAT_EQ(GUIParameters::Instance->minZoom, share) << field;
        EXPECT_NEAR(Named("LevelPanel")->Rect().WorldBounds().height, share * 720, 0.5f) << field;
    }
}

TEST_F(LevelViewTest, TheGameScrollsToAPointAndZoomsOut) {
    Open();
    const float smallest = Zoom();
    const Ref<ZoomCanvas> view = Find<ZoomCanvas>("LevelCanvas");
    view->SetScaleFactor(2);
    view->ScrollCanvasToPosition(0.3f, 0.6f, 1, 0);
    Wait(1.2f);
    // The target is given as fractions of the picture, measured from its lower left corner.
    const Vec2 point = Picture().Min() + Picture().Size() * Vec2{0.3f, 0.6f};
    EXPECT_LT(Distance(point, Named("LevelPanel")->Rect().WorldBounds().Center()), 20);
    view->ZoomOut(-1);
    // With -1 the zoom must be back at its smallest within two steps.
    Step(2);
    EXPECT_EQ(Zoom(), smallest);
}

} // namespace
} // namespace fennow
