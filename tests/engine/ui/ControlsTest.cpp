/*
 * Drives the slider, number field, toggle and virtual cursor with simulated input and checks where
 * the layouts put their children. Each test builds a small scene, sends events through the window
 * or the helpers of EngineTest, and lets frames pass so that the controls can react. The expected
 * positions are pixels on a screen of 1280 by 720 whose origin is at the lower left.
 */
#include "engine/ui/NumberField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VirtualCursor.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using ControlsTest = EngineTest;
using Kind = InputEvent::Kind;

TEST_F(ControlsTest, ASliderFollowsPressAndDragWithinItsLimits) {
    Show(R"(<object name="Slider" size="400 40"><Image/><Slider maxValue="8" wholeNumbers="true" handle="Knob"/>
              <object name="Knob" size="20 20"/></object>)");
    Slider& slider = *Find<Slider>("Slider");
    std::vector<float> heard;
    slider.onChanged.Subscribe(&slider, [&heard](float value) { heard.push_back(value); });
    // The slider covers x = 440 to 840, so each of its 8 steps is 50 pixels wide. A press at 545
    // gives 105 / 50 = 2.1, which is rounded to 2, and the handle jumps to 440 + 2 * 50 = 540.
    Tap(Vec2{545, 360});
    EXPECT_EQ(Named("Knob")->Rect().WorldPosition(), (Vec2{540, 360}));
    slider.SetValueQuietly(7);
    slider.SetValue(7);
    // The quiet change tells nobody, and setting the same value again is no change. Only the tap
    // was heard, and once, although it consists of a press and a release.
    EXPECT_THAT(heard, testing::ElementsAre(2));
    // The drag leaves the slider both to the right and downwards. It keeps hold of the handle and
    // stops at the maximum.
    Drag({600, 360}, {1200, 100});
    EXPECT_EQ(slider.Value(), 8);
}

TEST_F(ControlsTest, ANumberFieldTakesOnlyANumberAndOnlyWhileEdited) {
    Show(R"(<object name="Field" size="200 40"><Image/><NumberField maxLength="4"/>
              <object name="Digits"><Text/></object></object>)");
    const auto type = [this](const char* text) {
        window.Send({.kind = Kind::Text, .text = text});
        Step();
    };
    // Nothing has been tapped yet, so this digit must be lost.
    type("9");
    Tap("Field");
    // The letter, the point and the second minus are dropped, which leaves "-123" when the limit
    // of four characters is reached. The backspace then makes it "-12".
    type("-1x.2-345");
    PressKey(Key::Backspace);
    // A tap outside the field ends the editing, so the 7 that follows is ignored.
    Tap(Vec2{10, 10});
    type("7");
    EXPECT_EQ(Find<NumberField>("Field")->Value(), "-12");
    EXPECT_EQ(Find<Text>("Digits")->text, "-12");
}

TEST_F(ControlsTest, TheGamepadMovesACursorAndFlipsAToggle) {
    Show(R"(<object name="Pad"><VirtualCursor cursor="Hand"/><object name="Hand" size="9 9"/></object>
            <object name="Switch" anchors="0.9 0 1 1"><Image/><Toggle mark="Tick"/><object name="Tick"/></object>)");
    EXPECT_FALSE(Find("Hand") || Find("Tick"));
    window.Send({Kind::PadConnected});
    // The stick counts as held until another event changes it. Two seconds carry the cursor from
    // the middle to the right edge, where it stops at x = 1280, above the switch that takes up the
    // last tenth of the screen.
    window.Send({Kind::Stick, {1, 0}});
    Wait(2);
    PressKey(Key::PadA);
    Step(2);
    EXPECT_EQ(Named("Hand")->Rect().WorldPosition(), (Vec2{1280, 360}));
    EXPECT_TRUE(Find("Tick"));

    // The stick is released first, so that it does not go on pushing the cursor. Moving the
    // pointer then takes the cursor along and hides its picture.
    window.Send({Kind::Stick, {}});
    MoveTo({30, 40});
    Step();
    EXPECT_EQ(Find<VirtualCursor>("Pad")->Position(), (Vec2{30, 40}));
    EXPECT_FALSE(Find("Hand"));
}

TEST_F(ControlsTest, LayoutsPlaceTheShownChildren) {
    struct Case {
        std::string layout;
        Bounds last;
        Vec2 size;
    };
    // Three children count, since the hidden one and the one with LayoutIgnore take no space. In
    // the first row the last child starts at 5 + 2 * (50 + 10) = 125. The spread row has cells of
    // 100, so the last child is centred at 250. Padding is left, bottom, right, top: the column is
    // 1 + 50 + 3 = 54 wide and 2 + 3 * 20 + 2 * 4 + 4 = 74 high. Two grid cells fill 140 + 20 +
    // 140 = 300, so the third starts a second row.
    const std::vector<Case> cases{
        {R"(RowLayout spacing="10" padding="5")", {125, 175, 50, 20}, {300, 200}},
        {R"(RowLayout alignment="LowerRight" stretch="true")", {250, 0, 50, 200}, {300, 200}},
        {R"(RowLayout alignment="MiddleCenter" spread="true")", {225, 90, 50, 20}, {300, 200}},
        {R"(ColumnLayout spacing="4" padding="1 2 3 4" fitWidth="true" fitHeight="true")", {1, 2, 50, 20}, {54, 74}},
        {R"(GridLayout cellSize="140 30" spacing="20 5" fitHeight="true")", {0, 0, 140, 30}, {300, 65}},
        {R"(GridLayout cellSize="140 30" rows="1" fitWidth="true")", {280, 170, 140, 30}, {420, 200}},
    };
    for (const Case& test : cases) {
        // The box has its corner at the origin of the screen, so world bounds can be read as
        // positions within the box. One child has a different pivot, which must not affect the
        // places of the others.
        Show(R"(<object name="Box" anchors="0 0 0 0" pivot="0 0" size="300 200"><)" + test.layout + R"(/>
                  <object size="50 20"/><object size="50 20" hidden="true"/><object><LayoutIgnore/></object>
                  <object size="50 20" pivot="0 1"/><object name="Last" size="50 20"/></object>)");
        EXPECT_EQ(Named("Last")->Rect().WorldBounds(), test.last) << test.layout;
        EXPECT_EQ(Named("Box")->Rect().Size(), test.size) << test.layout;
    }
}

} // namespace
} // namespace engine
