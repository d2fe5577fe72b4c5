/*
 * Sends gamepad buttons and stick movements to a level and to small stages, checking that
 * shortcuts respect the screen lock, that a stick scrolls a list and that elements for other
 * platforms disappear.
 */
#include "core/helpers/ModeSwitches.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using GamepadTest = StageTest;

TEST_F(GamepadTest, ShortcutsWorkInALevelUnlessTheScreenIsLocked) {
    Restart();
    Play("open VillageShop find\nwait 2");
    // Both presses must do nothing while locked. The same two buttons work after unlocking, which
    // shows that the lock held them back.
    HelpFunctions::LockScreen(true);
    for (const Key button : {Key::PadMenu, Key::PadX}) PressKey(button);
    const GameButtonsPanel& panel = *GameButtonsPanel::Instance;
    EXPECT_EQ(CurrentDialog(), "");
    EXPECT_EQ(panel.countHint, 0);

    HelpFunctions::LockScreen(false);
    PressKey(Key::PadX);
    EXPECT_EQ(panel.countHint, 1);
    PressKey(Key::PadMenu);
    EXPECT_EQ(CurrentDialog(), "PausePanel");
    EXPECT_TRUE(HelpFunctions::isGamePaused());
    // PadB closes the pause panel, and the game must resume with it.
    PressKey(Key::PadB);
    EXPECT_FALSE(HelpFunctions::isGamePaused());
    PressKey(Key::PadY);
    EXPECT_TRUE(panel.lightItem);
}

TEST_F(GamepadTest, AStickScrollsOnlyTheAxesThatAreSwitchedOn) {
    Stage(R"(<object name="List"><ScrollWithGamepadHelpScript scrollVertical="true" verticalSpeed="100"/></object>)");
    window.Send({InputEvent::Kind::PadConnected});
    // One event holds the stick in both directions for the whole second. Only vertical scrolling
    // is switched on, so at speed 100 the list moves to about -100 in y and not at all in x.
    window.Send({InputEvent::Kind::Stick, {1, 1}});
    Wait(1);
    EXPECT_EQ(Named("List")->Rect().Position().x, 0);
    EXPECT_NEAR(Named("List")->Rect().Position().y, -100, 5);
}

TEST_F(GamepadTest, WhatBelongsToOtherPlatformsIsPutAway) {
    Stage(R"(<object name="PadHint"><Image/><Button/><XBoxControllElement/></object>
        <object name="ConsoleCursor"><XboxCursorManager/></object>
        <object name="OtherStore"><HuaweiManager/></object>
        <object name="NotHere"><PlatformDependentElementHider hideForGooglePlay="true"/></object>
        <object name="Everywhere"><PlatformDependentElementHider/><PanelResiser/></object>)");
    // Here the object stays and just its picture and button stop working. OtherStore is looked up
    // through OnStage, so it must be gone altogether, while a hider with no platform set leaves
    // its object alone.
    EXPECT_FALSE(Find<Image>("PadHint")->IsWorking() || Find<Button>("PadHint")->IsWorking());
    EXPECT_FALSE(Find("ConsoleCursor") || Find("NotHere") || OnStage("OtherStore"));
    EXPECT_TRUE(Find("Everywhere"));
}

} // namespace
} // namespace fennow
