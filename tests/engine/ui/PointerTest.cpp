/*
 * Checks which object a pointer hits and what becomes of a press: a click, a pan or nothing. The
 * tests of Pointer run twice, once with a mouse and once with touch, because both have to lead to
 * the same results. They use the helpers Press, MoveTo, Release, Drag and Tap, which act through
 * whichever device the fixture has chosen. The last test sends raw events instead, since it needs
 * two fingers with different numbers in one frame.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// The centre of the 1280 by 720 screen, where objects without a position lie.
constexpr Vec2 middle{640, 360};

struct RightHalfOnly final : Component, HitFilter {
    // The point is in screen coordinates, so the filter works the same wherever its object is.
    bool AcceptsHit(Vec2 point) override { return point.x > middle.x; }
};

class Pointer : public EngineTest, public testing::WithParamInterface<bool> {
protected:
    // The test parameter is true for touch and false for the mouse.
    Pointer() { touch = GetParam(); }

    // The subscription keeps a reference to the counter, so the counter has to exist for as long
    // as clicks can arrive.
    void CountClicks(const std::string& name, int& clicks) {
        const Ref<Button> button = Find<Button>(name);
        button->onClick.Subscribe(button.Get(), [&clicks] { ++clicks; });
    }
};
INSTANTIATE_TEST_SUITE_P(ByMouseAndByTouch, Pointer, testing::Bool());

TEST_P(Pointer, TheTopmostGraphicWinsUnlessMaskedSwitchedOffOrFiltered) {
    Show(R"(<object name="Back"><Image/></object>
            <object name="Window" size="200"><Mask/><Group/><object name="Front" size="600"><Image/></object></object>
            <object name="Glass"><Image takesHits="false"/></object>)");
    // Takes a horizontal distance from the middle. The window reaches 100 pixels to each side, so
    // 50 lies inside it and 150 outside.
    const auto at = [](float x) { return Pointers().ObjectAt(middle + Vec2{x, 0})->Name(); };
    EXPECT_EQ(at(-50), "Front");
    // Front is 600 wide and would reach this point, but the mask of the window cuts off hits as it
    // cuts off the picture.
    EXPECT_EQ(at(150), "Back");
    Find("Front")->Add<RightHalfOnly>();
    EXPECT_EQ(at(-50), "Back");
    EXPECT_EQ(at(50), "Front");
    // Switching off the group affects the objects beneath it, so Front lets the pointer through to
    // Back.
    Find<Group>("Window")->takesHits = false;
    EXPECT_EQ(at(50), "Back");
    // Tapping by name fails loudly when the object cannot be hit, instead of tapping whatever lies
    // there.
    EXPECT_THROW(Tap("Front"), std::runtime_error);
}

TEST_P(Pointer, AClickGoesUpToTheFirstButtonThatIsEnabled) {
    Show(R"(<object name="Outer"><Image/><Button/><object name="Inner" size="100"><Button/>
              <object><Image/></object></object></object>)");
    int outer = 0;
    int inner = 0;
    CountClicks("Outer", outer);
    CountClicks("Inner", inner);
    Tap(middle);
    // A button that is not interactable still catches the click and does nothing with it, so the
    // counts stay at 0 and 1. A disabled component is passed over, and the click goes on to the
    // outer button.
    Find<Button>("Inner")->interactable = false;
    Tap(middle);
    EXPECT_EQ(std::pair(outer, inner), std::pair(0, 1));
    Find<Button>("Inner")->SetEnabled(false);
    Tap(middle);
    EXPECT_EQ(std::pair(outer, inner), std::pair(1, 1));
}

TEST_P(Pointer, PanningIsNoTapAndTheViewStaysCovered) {
    Show(R"(<object name="View"><ScrollView content="Picture"/>
              <object name="Picture" size="2000 720"><Image/><Button/></object></object>)");
    int clicks = 0;
    CountClicks("Picture", clicks);
    const Rectangle& picture = Find("Picture")->Rect();
    // Four pixels are within the tolerance for an unsteady hand: the drag counts as a click, and
    // the picture does not move.
    Drag(middle, middle + Vec2{4, 0});
    EXPECT_EQ(clicks, 1);

    Drag(middle, middle + Vec2{100, 50});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(picture.Position().x, 100, 0.5);
    // The picture is exactly as high as the view, so moving it vertically would uncover an edge.
    // Across, it has 2000 - 1280 = 720 pixels to spare, 360 to each side.
    EXPECT_NEAR(picture.Position().y, 0, 0.5);

    Press(middle);
    for (const float x : {30.f, 60.f, 90.f}) MoveTo(middle + Vec2{x, 0});
    Release(middle + Vec2{90, 0});
    Wait(2);
    // The drag itself leads to 100 + 90 = 190. The rest comes from the picture gliding on after
    // the release.
    EXPECT_GT(picture.Position().x, 250);
    Drag(middle, middle + Vec2{600, 0});
    // Another 600 pixels would go past the limit of 360, so the view stops at the left end of the
    // picture.
    EXPECT_NEAR(Find<ScrollView>("View")->NormalizedPosition().x, 0, 0.001);
}

TEST_P(Pointer, LosingTheFocusEndsAPressWithoutAClickAndLetsGoOfADrag) {
    // Without inertia the picture stands still as soon as it is let go, so its final position can
    // be added up exactly.
    Show(R"(<object name="View"><ScrollView content="Picture" inertia="false"/>
              <object name="Picture" size="2000 720"><Image/><Button/></object></object>)");
    int clicks = 0;
    CountClicks("Picture", clicks);
    Press(middle);
    Focus(false);
    EXPECT_FALSE(Controls().IsPointerHeld());
    // The focus ended the press before, so this late release finds nothing to complete.
    Release(middle);
    EXPECT_EQ(clicks, 0);

    Focus(true);
    Press(middle);
    MoveTo(middle + Vec2{50, 0});
    Focus(false);
    Focus(true);
    MoveTo(middle + Vec2{200, 0});
    EXPECT_TRUE(Controls().Touches().empty());
    Drag(middle, middle + Vec2{30, 0});
    // The first drag counts 50 and the last one 30. The move to 200 in between adds nothing,
    // because the drag did not resume when the focus came back.
    EXPECT_NEAR(Find("Picture")->Rect().Position().x, 80, 0.5);
}

TEST_P(Pointer, AButtonShowsEachOfItsStatesDifferently) {
    Show(R"(<object name="Go" size="100"><Image/><Button/></object>)");
    // The button tints its graphic evenly enough that one channel can stand for its brightness.
    const auto brightness = [] { return Find<Graphic>("Go")->stateTint.r; };
    const float resting = brightness();
    Press(middle);
    const float pressed = brightness();
    EXPECT_LT(pressed, resting);
    Release(middle);
    // Only a mouse stays behind to hover.
    EXPECT_EQ(brightness() > resting, !touch);
    Find<Button>("Go")->interactable = false;
    // The change of interactable is a plain assignment, so a frame has to pass before the tint
    // follows.
    Step();
    EXPECT_LT(brightness(), pressed);
}

using Fingers = EngineTest;

TEST_F(Fingers, TheNextTapCountsWhereItFallsEvenInTheFrameThatEndsTheLast) {
    window.Send({InputEvent::Kind::PointerDown, {100, 100}, 7});
    Step();
    // One finger lifts and another lands before the next frame. The new press must not be lost
    // behind the old release, and the position must be that of the new finger.
    window.Send({InputEvent::Kind::PointerUp, {100, 100}, 7});
    window.Send({InputEvent::Kind::PointerDown, middle, 8});
    Step();
    EXPECT_TRUE(Controls().WasPressed("Fire1"));
    EXPECT_EQ(Controls().PointerPosition(), middle);
}

} // namespace
