/*
 * Changes the window and the stage and checks the sizes that the layout classes work out: text
 * size by screen diagonal, border bars, the win screen's scale and a sliding strip. Positions are
 * read after a few steps, which give the layout time to settle.
 */
#include "core/ui/GUIParameters.h"
#include "core/ui/layout/BorderResiser.h"
#include "core/ui/layout/EndScreenResizer.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

using ScreenTest = StageTest;

TEST_F(ScreenTest, TheDiagonalDecidesTheClassBeforeListenersHearOfIt) {
    // The density of 100 is set before the app starts. 800 by 600 has a diagonal of 1000 pixels
    // and so ten inches, 440 by 330 has 5.5, and 439 by 330 falls just below.
    window = ScriptedWindow({1280, 720}, 100);
    Stage();
    GUIParameters& screen = *GUIParameters::Instance;
    std::vector<int> wordSizes;
    // The listener reads the text size during the event, so the new class must be in force before
    // listeners are called.
    screen.ScreenSizeChanged.Subscribe(&screen, [&](const ScreenSizeEventArgs& now) {
        EXPECT_EQ(Vec2(now.width, now.height), Screen().Size());
        wordSizes.push_back(screen.TextParams.WordsTextSize);
    });
    Step(5);
    // Ten inches, five and a half, and a little less.
    for (const Vec2 size : {Vec2{800, 600}, Vec2{440, 330}, Vec2{439, 330}}) Resize(size);
    Screen().SetFullScreen(true);
    Step(5);
    EXPECT_THAT(wordSizes, testing::ElementsAre(15, 20, 30, 30));
    EXPECT_EQ(GUIParameters::maxZoom, 3);
    EXPECT_FALSE(screen.IsTablet());
}

TEST_F(ScreenTest, TheWindowIsChosenByTheMonitor) {
    Stage();
    GUIParameters& screen = *GUIParameters::Instance;
    screen.AdjustFullScreenMode();
    EXPECT_TRUE(Screen().IsFullScreen());
    screen.AdjustWindowedMode();
    Step(2);
    EXPECT_FALSE(Screen().IsFullScreen());
    EXPECT_EQ(Screen().Size(), Vec2(1080, 800)) << "a monitor of 1920 by 1080";
    EXPECT_FLOAT_EQ(screen.Aspect(), 1.35f);
}

TEST_F(ScreenTest, BarsFillTheRoomAroundAStory) {
    Stage(R"(<object name="Story" size="1280 600"><BorderResiser topAndBottomBorders="Top" leftAndRightBorders="Left"/>
        <object name="Top" hidden="true"/><object name="Left" hidden="true"/></object>)");
    const Ref<BorderResiser> borders = Find<BorderResiser>("Story");
    borders->ActivateBorders();
    Step(2);
    // The story leaves 720 - 600 = 120 of the height free, so each bar gets 60. It fills the
    // width, so the side bars stay hidden; at 1000 wide they get (1280 - 1000) / 2 = 140.
    EXPECT_EQ(Named("Top")->Rect().RelativeSize(), Vec2(0, 60));
    EXPECT_FALSE(Find("Left"));

    borders->Rect().SetSize({1000, 720});
    borders->ActivateBorders();
    Step(2);
    EXPECT_EQ(Named("Left")->Rect().RelativeSize(), Vec2(140, 0));
}

TEST_F(ScreenTest, TheWinScreenShrinksAboveTheBannerButNeverGrows) {
    Configure("showBanner", "false");
    Stage(R"(<object name="End"><EndScreenResizer Panel="Sheet"/><object name="Sheet" size="800 600"/></object>)");
    const Rectangle& sheet = Named("Sheet")->Rect();
    // With the banner, 78 percent of the height is usable and the sheet takes 90 percent of that:
    // 505.44 / 600 gives about 0.842. It moves by half of the remaining 22 percent, 79.2.
    EXPECT_NEAR(sheet.Scale().x, 0.78f * 720 * 0.9f / 600, 0.001f);
    EXPECT_NEAR(sheet.Position().y, 79.2f, 0.01f);

    Wait(1);
    Find<EndScreenResizer>("End")->ResizeDialog();
    // Without the banner the formula gives 720 * 0.9 / 600 = 1.08, which is capped at 1.
    EXPECT_EQ(sheet.Scale().x, 1);
    EXPECT_EQ(sheet.Position().y, 0);
}

TEST_F(ScreenTest, AStripSlidesOneLengthAndThenTwo) {
    Stage(R"(<object name="Strip" size="60 10"><SliderController direction="left" duration="0.5" lenght="1"/></object>
        <object name="Instant"><SliderController duration="0"/></object>)");
    // The strip covers its 60 units in 30 frames, 2 per frame, so it is at -58 after 29. It then
    // starts again from +60 and is at 56 two frames later. From there a round is two lengths, 120
    // units or 60 frames, so sixty more steps end at the same place.
    Step(29);
    EXPECT_NEAR(Named("Strip")->Rect().Position().x, -58, 2.1f);
    Step(3);
    EXPECT_NEAR(Named("Strip")->Rect().Position().x, 56, 2.1f);
    Step(60);
    EXPECT_NEAR(Named("Strip")->Rect().Position().x, 56, 2.1f);
}

} // namespace
} // namespace fennow
