// A location's opening story lies over the level's own buttons until its last beat.

#include "engine/ui/Button.h"
#include "tests/levelui/LevelUiTest.h"
#include "tests/support/ScreenShapes.h"

namespace fennow {
namespace {

class StoryOverLevel : public LevelUiTest, public testing::WithParamInterface<ScreenShape> {
protected:
    StoryOverLevel() { UseShape(*this, GetParam()); }

    /// Opens the location as the route first leads there, so that its story plays.
    void Arrive(const std::string& location) {
        Restart();
        Step(2);
        App().SetCurrentStep(App().GetFirstRouteByLocation(location)->step);
        bot::Open(*this, location, GameType::FindObject);
        ASSERT_TRUE(App().prescriptInProgress);
    }

    static Vec2 MiddleOf(const std::string& name) { return Named(name)->Rect().WorldBounds().Center(); }
};

TEST_P(StoryOverLevel, TheArrowLiesOverNoButtonOfTheLevel) {
    for (const char* location : {"GasStation", "VillageShop", "MansionYard"}) {
        SCOPED_TRACE(location);
        Arrive(location);
        WaitUntil("TapPrompt", 3);
        Wait(0.5f);
        const Bounds arrow = Named("TapPrompt")->Rect().WorldBounds();
        const auto buttons = Named("GuiPanel")->GetAllBelow<Button>();
        ASSERT_FALSE(buttons.empty());
        for (const Ref<Button>& button : buttons)
            EXPECT_FALSE(Overlap(arrow, button->Rect().WorldBounds())) << button->Owner()->Name();
    }
}

TEST_P(StoryOverLevel, TapsJustAfterTheLastBeatPressNothingOfTheLevel) {
    Arrive("VillageShop");
    // The player's finger rests on the hint button and taps on through the story's end.
    const Vec2 hint = MiddleOf("HintButton");
    Wait(2.2f);
    for (int tap = 0; App().prescriptInProgress && tap < 200; ++tap) {
        Tap(hint);
        Wait(0.2f);
    }
    ASSERT_FALSE(App().prescriptInProgress);
    for (int tap = 0; tap < 2; ++tap) {
        Tap(hint);
        Wait(0.2f);
    }
    EXPECT_EQ(Panel().countHint, 0);
    Wait(0.5f);
    Tap("HintButton");
    EXPECT_EQ(Panel().countHint, 1) << "the level does not take taps after its story";
}

INSTANTIATE_TEST_SUITE_P(Screens, StoryOverLevel, EveryScreenShape(), NameOfShape);

} // namespace
} // namespace fennow
