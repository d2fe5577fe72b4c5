/*
 * Opens and closes dialogs on a small stage and checks which one has the keys, how each fades and
 * what remains afterwards. KeyInputManager keeps the open dialogs as a stack: closing the top one
 * hands the keys down at once, while its object may stay visible until a fade ends. Further tests
 * cover alerts, speech bubbles, wiping the save and the gamepad pointer.
 */
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

class DialogsTest : public StageTest {
protected:
    // A and B come from the dialog template and fade when closed, while C is a bare object that
    // has no fade. Plain carries the fade script itself and holds a half-transparent picture (80
    // in hex is 128 of 255), so a wrongly restored opacity would show.
    void SetUp() override {
        Stage(R"(<object name="Target" size="100 60"/>
            <use template="Templates/Widgets/Dialog" name="A"/>
            <use template="Templates/Widgets/Dialog" name="B"/>
            <object name="C" hidden="true"/>
            <object name="Plain" hidden="true"><PanelFadeAnimationScript/>
              <object name="Sheet"><Image color="#ffffff80"/></object></object>)");
    }

    static void Open(const std::string& name) { KeyInputManager::Instance->ActivateDialog(OnStage(name)); }
    static void Close(const std::string& name) { KeyInputManager::Instance->DeactivateDialog(OnStage(name), false); }
};

TEST_F(DialogsTest, EachCloseGivesTheKeysBackDownTheStackAndHidesItsOwnDialog) {
    for (const char* name : {"A", "B", "C"}) Open(name);
    Step();
    Close("C");
    EXPECT_EQ(CurrentDialog(), "B");
    // C has already left the stack, so closing it a second time must not take the keys from B.
    Close("C");
    EXPECT_EQ(CurrentDialog(), "B");
    PressKey(Key::Escape);
    EXPECT_EQ(CurrentDialog(), "A");

    // C has nothing to fade and is hidden by now, while B is still fading. After 0.6 seconds in
    // all B is hidden too, and A was never touched.
    Wait(0.2f);
    EXPECT_FALSE(Find("C"));
    EXPECT_TRUE(Find("B"));
    Wait(0.4f);
    EXPECT_FALSE(Find("B"));
    EXPECT_TRUE(Find("A"));
}

TEST_F(DialogsTest, ClosingADialogBeneathLeavesTheKeysWithTheOneOnTop) {
    for (const char* name : {"A", "B", "C"}) Open(name);
    Step();
    // B is taken out of the middle of the stack, so the next Escape goes from C straight to A.
    Close("B");
    EXPECT_EQ(CurrentDialog(), "C");
    Wait(0.6f);
    PressKey(Key::Escape);
    EXPECT_EQ(CurrentDialog(), "A");
    PressKey(Key::Escape);
    EXPECT_EQ(CurrentDialog(), "");
    Wait(0.6f);
    EXPECT_FALSE(Find("A") || Find("B") || Find("C"));
}

TEST_F(DialogsTest, ADialogOpenedAgainWhileItFadesStaysOpen) {
    Open("A");
    Wait(0.5f);
    Close("A");
    Wait(0.3f);
    // The fade-out is well under way here, so the dialog has to turn back from a partly faded
    // state.
    EXPECT_LT(Find<Group>("A")->alpha, 0.8f);
    Open("A");
    // Opening twice must not stack the dialog twice: the single Close below leaves no dialog with
    // the keys.
    Open("A");
    Wait(1);
    EXPECT_EQ(Find<Group>("A")->alpha, 1);
    EXPECT_TRUE(PointOn(*Named("A/Panel")));
    Close("A");
    EXPECT_EQ(CurrentDialog(), "");
}

TEST_F(DialogsTest, APanelGrowsInFourteenFramesAndGetsItsOpacityBack) {
    Open("Plain");
    // The panel is still a little small after thirteen frames and exactly full size after the
    // fourteenth.
    Step(13);
    EXPECT_NEAR(Named("Sheet")->Rect().Scale().x, 0.95f, 0.001f);
    Step();
    EXPECT_EQ(Named("Sheet")->Rect().Scale().x, 1);

    // Added after the panel has opened, so the fade has to pick up pictures at closing time and
    // not just those present at the first opening.
    const Ref<Image> late = Named("Sheet")->AddChild("Late")->Add<Image>();
    Close("Plain");
    Wait(0.45f);
    EXPECT_EQ(late->color.a, 0);
    Wait(0.2f);
    Open("Plain");
    Step();
    EXPECT_EQ(late->color.a, 1);
    // Each picture gets its own opacity back: 1 for the late one, but about 0.5 for the sheet.
    EXPECT_NEAR(Find<Image>("Sheet")->color.a, 0.5f, 0.01f);
}

TEST_F(DialogsTest, AnAlertIsDestroyedByItsButtonAndByKeys) {
    for (const char* way : {"tap OkButton", "key escape", "key return", "key gamepad_b"}) {
        App().DisplayDialog("Error", "No Internet connection!");
        Wait(0.5f);
        EXPECT_EQ(TextOf("Dialog/Panel/Ribbon"), "Error");
        EXPECT_FALSE(Find("BigText"));
        Play(way);
        Wait(0.6f);
        // OnStage also finds hidden objects, as Open relies on for C, so an empty result means the
        // alert was destroyed and not just hidden.
        EXPECT_FALSE(OnStage("Dialog")) << way;
    }
    // With no message the title moves into the big text and the info text is not shown.
    App().DisplayDialog("Error", "");
    EXPECT_EQ(TextOf("BigText"), "Error");
    EXPECT_FALSE(Find("InfoText"));
}

TEST_F(DialogsTest, ABubblesArrowTouchesItsTarget) {
    using enum BubbleArrowPosition;
    struct Case {
        BubbleArrowPosition asked;
        Vec2 target;
        std::string picture;
        /// From the target's centre.
        Vec2 tip;
    };
    // The target measures 100 by 60, so a tip lies 50 to the side of its centre or 30 above or
    // below it. For automatic, x picks the left, centre or right picture (60, 640, 1220), and y
    // picks the side: at 100 the tip is at +30, at 400 and 600 it is at -30.
    const Case cases[] = {
        {centerTop, {640, 360}, "bubble-center-top", {0, -30}},
        {left, {640, 360}, "bubble-left", {50, 0}},
        {right, {640, 360}, "bubble-right", {-50, 0}},
        {automatic, {640, 100}, "bubble-center-bottom", {0, 30}},
        {automatic, {60, 100}, "bubble-left-bottom", {0, 30}},
        {automatic, {1220, 100}, "bubble-right-bottom", {0, 30}},
        {automatic, {60, 600}, "bubble-left-top", {0, -30}},
        {automatic, {1220, 400}, "bubble-right-top", {0, -30}},
    };
    for (const auto& [asked, target, picture, tip] : cases) {
        SCOPED_TRACE(picture);
        Named("Target")->Rect().SetWorldPosition(target);
        const Ref<Object> bubble = App().CreatePopupBubble(Named("Target"), "Error", "Bubble", 1, asked, -1, true);
        Wait(0.6f);
        const Bounds box = bubble->Rect().WorldBounds();
        EXPECT_EQ(bubble->Get<Image>()->sprite->name, picture);
        // The bubble's own position is the tip of its arrow. In the first case that is {640, 360}
        // plus {0, -30}, so {640, 330}.
        EXPECT_LT(Distance(bubble->Rect().WorldPosition(), target + tip), 0.01f);
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.Max().x <= 1280 && box.Max().y <= 720);
        EXPECT_FALSE(box.Contains(target));
        // The bubble was given a life of one second. After 1.1 seconds the reference must read as
        // empty, which also clears the stage for the next case.
        Wait(0.5f);
        EXPECT_FALSE(bubble);
    }
    EXPECT_FALSE(App().CreatePopupBubble(nullptr, "Error", "Bubble", 0, automatic));
}

TEST_F(DialogsTest, ABubbleIsNoLargerOnASquarerScreen) {
    // Returns the width of a new bubble at a given screen size. The step lets the resize take
    // effect, and the bubble is destroyed at once so that it can't meet the next one.
    const auto widthOn = [this](Vec2 screen) {
        Resize(screen);
        Step();
        const Ref<Object> bubble =
            App().CreatePopupBubble(Named("Target"), "Error", "Bubble", 0, BubbleArrowPosition::centerTop, -1, true);
        const float width = bubble->Rect().Size().x;
        bubble->DestroyNow();
        return width;
    };
    const float wide = widthOn({1280, 720});
    EXPECT_FLOAT_EQ(widthOn({1280, 960}), wide);
    EXPECT_FLOAT_EQ(widthOn({1600, 720}), wide);
}

TEST_F(DialogsTest, TheTwentiethDeleteWipesTheSaveAndWhatWasReadFromIt) {
    Wait(2);
    Prefs().SetInt("kept", 1);
    App().SetCurrentStep();
    App().SetCurrentStep();
    // Presses nineteen times; the save must survive these and go with the twentieth.
    for (int press = 1; press < 20; ++press) PressKey(Key::Delete);
    EXPECT_TRUE(Prefs().HasKey("kept"));
    PressKey(Key::Delete);
    EXPECT_FALSE(Prefs().HasKey("kept"));

    // The step held in memory must go back as well, or the app would carry on from a save that no
    // longer exists. The first step is also written out again.
    EXPECT_EQ(App().CurrentStepIndex(), 0);
    EXPECT_EQ(App().CurrentStep(), App().route.front().step);
    EXPECT_EQ(Prefs().GetString("routeStep"), App().route.front().step);
}

TEST_F(DialogsTest, TheGamepadPointsAndPresses) {
    App().DisplayDialog("Error", "");
    Wait(0.5f);
    const Bounds button = Named("OkButton")->Rect().WorldBounds();
    window.Send({InputEvent::Kind::PadConnected});
    window.Send({InputEvent::Kind::Stick, {0, -0.5f}});
    // The stick keeps its last value, so the pointer travels until it is over the button. Centring
    // the stick straight afterwards keeps it there for the press.
    ASSERT_TRUE(WaitFor([&] { return button.Contains(Controls().PointerPosition()); }, 2));
    window.Send({InputEvent::Kind::Stick, {0, 0}});
    EXPECT_TRUE(Find("GamepadPointer/Hand"));
    PressKey(Key::PadA);
    Step(3);
    EXPECT_EQ(CurrentDialog(), "");
}

} // namespace
} // namespace fennow
