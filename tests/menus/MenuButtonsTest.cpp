/*
 * Checks the buttons of the title and the map: Play, reset, menu size, sound, links, language, the
 * bonus puzzle and quitting, along with the tutorials of the first start. ReachStep prepares the
 * saved progress, EnterTitle or EnterMap opens the menu, and Choose or a key works it. The results
 * are read from the labels, the preferences and the app's state, and for links from the scripted
 * opener, which records the addresses.
 */
#include "menus/MenuButtons.h"
#include "core/Deployment.h"
#include "core/ui/LanguageController.h"
#include "engine/platform/scripted/ScriptedOpener.h"
#include "engine/ui/Image.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/map/SelectLevel.h"
#include "tests/menus/MenuTest.h"

namespace fennow {
namespace {

using MenuButtonsTest = MenuTest;

TEST_F(MenuButtonsTest, PlayLeadsANewPlayerThroughTheMapsStoryIntoTheFirstLocation) {
    ReachStep(1);
    EnterTitle();
    Choose("PlayButton");
    EXPECT_FALSE(Find("MenuPanel"));
    ASSERT_TRUE(App().prescriptInProgress);
    // Each round waits before it presses Space, and after 20 beats the loop gives up. Once the
    // story is over, the same Play button loads the first location.
    for (int beat = 0; beat < 20 && App().prescriptInProgress; ++beat) Play("wait 2.5\nkey Space");
    Wait(1);
    Tap("PlayButton");
    WaitUntil("GasStation");
}

TEST_F(MenuButtonsTest, PlayOffersTheModesOnceTheRouteHasBegunAndAfterItsEnd) {
    ReachStep(2);
    EnterMap();
    Choose("PlayButton");
    EXPECT_EQ(TextOf("ModePanel/Title"), "The Village Shop");

    Choose("ModePanel/CloseButton");
    // After the end of the route there is no next location, so Play offers the first one again.
    App().SetCurrentStep(routeEnded);
    Choose("PlayButton");
    EXPECT_EQ(TextOf("ModePanel/Title"), "The Filling Station");
}

TEST_F(MenuButtonsTest, WithoutModesPlayPaysForTheLocationAndLoadsIt) {
    const Flipped modes(GameSettings::haveModes, false);
    ReachStep(2);
    Prefs().SetInt("PayForLocationGasStation", 1);
    EnterMap();
    Tap("PlayButton");
    WaitUntil("VillageShop");
    // The test itself marked just GasStation as paid, so this mark must come from pressing Play.
    EXPECT_EQ(Prefs().GetInt("PayForLocationVillageShop"), 1);
}

TEST_F(MenuButtonsTest, AConfirmedResetPutsTheMapBackAndACancelledOneKeepsAll) {
    ReachStep(2);
    EnterMap();
    // After No the options stay open, which is why ResetButton can be chosen again below without
    // reopening them.
    for (const char* button : {"OptionsButton", "ResetButton", "ConfirmResetDialog/NoButton"}) Choose(button);
    EXPECT_EQ(App().CurrentStep(), "2");
    // The mist covers a location that is still closed. At step 2 the shop is open, so its mist is
    // off until the reset brings it back.
    EXPECT_FALSE(Named("MistVillageShop")->Get<Image>()->IsEnabled());

    Choose("ResetButton");
    // Return stands for the confirming button of the dialog.
    PressKey(Key::Return);
    Wait(1);
    EXPECT_EQ(App().CurrentStep(), "1");
    EXPECT_EQ(ActiveDialog(), "OptionsDialog");
    EXPECT_TRUE(Find<SelectLevel>("VillageShopButton")->levelIsClosed);
    EXPECT_TRUE(Find("GasStationButton/Current"));
    EXPECT_TRUE(Named("MistVillageShop")->Get<Image>()->IsEnabled());
}

TEST_F(MenuButtonsTest, TheTenthTapOnTheOptionsOpensEveryLocation) {
    ReachStep(1);
    EnterMap();
    for (int tap = 1; tap <= 10; ++tap) {
        // The check comes before the tap, so nine taps must leave the location closed and the
        // tenth must open it.
        EXPECT_TRUE(Find<SelectLevel>("StudyButton")->levelIsClosed) << tap;
        Choose("OptionsButton");
        Choose("OptionsDialog/CloseButton");
    }
    EXPECT_FALSE(Find<SelectLevel>("StudyButton")->levelIsClosed);
}

TEST_F(MenuButtonsTest, TheMenuSizeGoesRoundInBothDirections) {
    ReachStep(1);
    EnterTitle();
    Choose("OptionsButton");
    // The steps depend on each other: the first reaches Big, the largest size, the second wraps
    // round to Small, and the third goes back over the same edge to Big.
    const struct {
        const char* button;
        const char* size;
        float scale;
    } steps[] = {
        {"NextSizeButton", "Big", 0.8f}, {"NextSizeButton", "Small", 0.4f}, {"PreviousSizeButton", "Big", 0.8f}};
    for (const auto& step : steps) {
        Choose(step.button);
        EXPECT_EQ(Prefs().GetString("UISize"), step.size);
        EXPECT_EQ(TextOf("SizeText"), LanguageController::GetString(std::string(step.size) + " size"));
        EXPECT_FLOAT_EQ(Named("OptionsPanel")->Rect().Scale().x, step.scale);
    }
}

TEST_F(MenuButtonsTest, EitherSizeButtonLeadsFromAStoredSizeThatNamesNoneToARealOne) {
    for (const auto& [button, size, scale] :
         {std::tuple{"NextSizeButton", "Small", 0.4f}, {"PreviousSizeButton", "Big", 0.8f}}) {
        // No size has this name, so there is no place to step from: Next has to lead to Small, the
        // first size, and Previous to Big, the last.
        platform.preferences->SetString("UISize", "Huge");
        ReachStep(1);
        EnterTitle();
        Choose("OptionsButton");
        Choose(button);
        EXPECT_EQ(Prefs().GetString("UISize"), size) << button;
        EXPECT_EQ(TextOf("SizeText"), LanguageController::GetString(std::string(size) + " size")) << button;
        EXPECT_FLOAT_EQ(Named("OptionsPanel")->Rect().Scale().x, scale) << button;
    }
}

TEST_F(MenuButtonsTest, TheTogglesSwitchOnlyBetweenSilenceAndFullVolume) {
    ReachStep(1);
    EnterTitle();
    // In the pairs x is the sound and y the music. The last case starts with the sound at 0.5,
    // neither silent nor full, and the combined button must then leave both volumes as they are,
    // even the music at 1.
    const struct {
        void (MenuButtons::*button)();
        Vec2 soundAndMusic;
        Vec2 expected;
    } cases[] = {{&MenuButtons::SoundButton, {1, 1}, {0, 1}},
                 {&MenuButtons::MusicButton, {0, 0}, {0, 1}},
                 {&MenuButtons::MusicAndSoundButton, {1, 0}, {0, 0}},
                 {&MenuButtons::MusicAndSoundButton, {0.5f, 1}, {0.5f, 1}}};
    for (const auto& each : cases) {
        App().SetSoundVolume(each.soundAndMusic.x);
        App().SetMusicVolume(each.soundAndMusic.y);
        (*Find<MenuButtons>("MenuPanel").*each.button)();
        EXPECT_EQ((Vec2{App().SoundVolume(), App().MusicVolume()}), each.expected);
    }
}

TEST_F(MenuButtonsTest, TheLinksOpenTheirAddresses) {
    ReachStep(1);
    EnterTitle();
    for (const char* button : {"AboutButton", "LikeButton", "MoreGamesButton", "SocialButton", "PrivacyPolicyButton"})
        Choose(button);
    // Five buttons leave four addresses, because AboutButton opens none.
    EXPECT_THAT(dynamic_cast<ScriptedOpener&>(*Outside().opener).opened,
                testing::ElementsAre(testing::HasSubstr(Deployment::currentGameBundleID),
                                     Deployment::googlePlayMakerURL, Deployment::socialPageURL,
                                     Deployment::privacyPolicyURL));
    EXPECT_EQ(App().PlayerRatedGame(), 1);
}

TEST_F(MenuButtonsTest, ALinkThatCannotBeOpenedDoesNotCountAsARating) {
    ReachStep(1);
    EnterTitle();
    // Makes the opener report an error for the address, so the tap on LikeButton must not be
    // stored as a rating.
    dynamic_cast<ScriptedOpener&>(*Outside().opener).answer = {"no browser"};
    for (const char* button : {"AboutButton", "LikeButton"}) Choose(button);
    EXPECT_EQ(App().PlayerRatedGame(), 0);
}

TEST_F(MenuButtonsTest, TheOptionsSetVolumesFullScreenAndLanguage) {
    // Adds a second language with a single text, which NextLanguageButton can then switch to. The
    // file is written before the game starts.
    files.Write("Texts/uk.json", R"({"menu_play": "Грати"})");
    ReachStep(1);
    EnterTitle();
    Choose("OptionsButton");
    // Drags from the middle of each slider, far enough to reach its end: the music goes to 1 and
    // the sound to 0.
    for (const auto& [slider, pixels] : {std::pair{"MusicSlider", 300.f}, {"SoundSlider", -300.f}}) {
        const Vec2 middle = Named(slider)->Rect().WorldBounds().Center();
        Drag(middle, middle + Vec2{pixels, 0});
    }
    EXPECT_EQ((Vec2{App().MusicVolume(), App().SoundVolume()}), (Vec2{1, 0}));
    Choose("FullScreenToggle");
    EXPECT_TRUE(window.IsFullScreen());

    Choose("NextLanguageButton");
    EXPECT_EQ(TextOf("PlayButton"), "Грати");
}

TEST_F(MenuButtonsTest, TheBonusButtonAppearsOnceItsLocationIsUnlockedAndOpensAPuzzle) {
    ReachStep(1);
    EnterTitle();
    EXPECT_FALSE(Find("PlayPuzzleButton"));

    Prefs().SetInt("location_Attic_unlocked", 1);
    // The unlocking is stored first and outlasts the restart, after which the title shows the
    // bonus button.
    Restart();
    EnterTitle();
    EXPECT_TRUE(Find("PlayPuzzleButtonInfo"));
    Tap("PlayPuzzleButton");
    WaitUntil("Attic");
    // The puzzle logic exists at once, so the button leads straight into the puzzle without a
    // choice of modes.
    EXPECT_TRUE(GameLogicPuzzle::Instance);
}

TEST_F(MenuButtonsTest, TheBackKeyAsksBeforeTheGameQuits) {
    ReachStep(1);
    EnterTitle();
    Play("key Escape\nwait 0.7");
    Choose("ConfirmExitDialog/YesButton");
    // Only the first request counts, so this one ends the run only if the button has not.
    RequestQuit(1);
    // Run returns the code of the request that counted: 0 from the button, or 1 if the button had
    // not asked to quit.
    EXPECT_EQ(Running().Run(), 0);
}

TEST_F(MenuButtonsTest, EachFirstStartTutorialComesOnceAndTheGamepadsWaitsForTheMap) {
    // A bare scene replaces the main menu, with just the holder and the objects it refers to, so
    // that nothing else opens a dialog.
    files.Write("Scenes/MainMenu.xml", R"(<scene><object name="DialogCanvas">
        <MainMenuObjectHolder menuPanel="Title" energyTutorial="Energy" controllerTutorial="Gamepad"
                              standaloneUIPanel="Desktop"/>
        <object name="Title"/><object name="Desktop"/>
        <object name="Energy" hidden="true"/><object name="Gamepad" hidden="true"/></object></scene>)");
    // In the first round the energy tutorial is shown and keeps the gamepad's away, even with the
    // title hidden. It is remembered over the restart, so in the second round the gamepad's comes
    // up as soon as the title is gone.
    for (const bool firstVisit : {true, false}) {
        Restart();
        EnterTitle();
        // Asked for while the title is still showing, the gamepad tutorial has to wait.
        MainMenuObjectHolder::InScene()->IntroduceGamepad();
        Wait(1.2f);
        EXPECT_EQ(ActiveDialog(), firstVisit ? "Energy" : "");
        EXPECT_FALSE(Find("Desktop"));
        Named("Title")->Hide();
        Wait(1.2f);
        EXPECT_EQ(ActiveDialog(), firstVisit ? "Energy" : "Gamepad");
    }
}

} // namespace
} // namespace fennow
