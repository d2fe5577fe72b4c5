/*
 * Checks a room that scrolls round without end, built from four background tiles and from layers
 * that move at other speeds. SetUp opens the room and clears whatever stands in the way, so the
 * tests begin with a view that can be scrolled. They then fling, drag, press keys, place
 * scrollPanel directly or ask GameButtonsPanel to scroll, and compare world positions. Coming
 * round means that a shift by whole room widths leaves tiles and layers where they were.
 */
#include "engine/ui/Canvas.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "gamelogic/view/ParallaxScrollviewManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

class Panorama : public ScriptedLevelTest {
protected:
    // The flag is set after Restart, on the controller in place by then, and before the room is
    // entered. Dialogs can follow one another, so clearing repeats until the bot finds nothing
    // more to clear. A test that writes new scene files calls this again to load them.
    void SetUp() override {
        Restart();
        AppController::Instance->showAllItemsMode = true;
        Prefs().SetInt("FindGameMansionYard", 5);
        Reenter("MansionYard");
        while (bot::ClearTheWay(*this)) Wait(1);
    }

    static PanoramaScrollingManager& Room() { return *PanoramaScrollingManager::Instance; }

    static void ExpectViewCovered() {
        const Bounds view = Room().Rect().WorldBounds();
        // Samples 65 columns, one each 20 units on a 1280 wide view, in two rows half a unit
        // inside the lower and upper edge. The step of 1/64 is exact in a float, so the last
        // column falls precisely on 1.
        for (float share = 0; share <= 1; share += 1.f / 64) {
            for (const float y : {view.y + 0.5f, view.Max().y - 0.5f}) {
                const Vec2 point{view.width * share, y};
                const auto covers = [point](const char* tile) {
                    return Named(std::string("background-") + tile)->Rect().WorldBounds().Contains(point);
                };
                // A failed ASSERT leaves just this function, so callers need
                // ASSERT_NO_FATAL_FAILURE to stop as well.
                ASSERT_TRUE(std::ranges::any_of(std::array{"1", "2", "3", "4"}, covers)) << point.x << " " << y;
            }
        }
    }
};

TEST_F(Panorama, NoFrameShowsAGap) {
    for (const Vec2 screen : {Vec2{3600, 720}, Vec2{3840, 1080}, Vec2{1280, 720}, Vec2{2400, 1080}, Vec2{1024, 768}}) {
        Resize(screen);
        for (int fling = 0; fling < 8; ++fling) {
            // The last three flings on each screen run with the view zoomed in.
            if (fling == 5) Wheel(3);
            Press({100, 200});
            MoveTo({500, 400});
            Release({900, 600});
            // The check comes before the step, so the view right after the release is covered too.
            for (int frame = 0; frame < 20; ++frame, Step()) ASSERT_NO_FATAL_FAILURE(ExpectViewCovered());
        }
    }
    // Proves that the flings carried the room far enough to come round, without which the frames
    // above would show little.
    EXPECT_GT(Room().scrollPanel->Rect().Position().x, 3 * Room().Width());
}

TEST_F(Panorama, LayersMoveFasterAndComeRoundWithTheRoom) {
    const Vec2 apple = Centre("apple");
    const Vec2 tile = Centre("background-3");
    Drag({700, 400}, {600, 400});
    EXPECT_NEAR(Centre("background-3").x, tile.x - 100, 1);
    // The apple's layer runs at 1.2 * 1.1 = 1.32 times the room's speed: a drag of 100 moves the
    // tile by 100 and the apple by 132.
    EXPECT_NEAR(Centre("apple").x, apple.x - 100 * (1.2f * 1.1f), 1);
    EXPECT_EQ(Room().GetLevelPanelOffset(0.5f), 0);

    // Three whole widths must bring both back to where they stood before the drag, while the
    // offset reports the three turns with the opposite sign.
    Room().scrollPanel->Rect().SetPosition({3 * Room().Width(), 0});
    Step();
    EXPECT_NEAR(Centre("background-3").x, tile.x, 0.1f);
    EXPECT_NEAR(Centre("apple").x, apple.x, 0.1f);
    EXPECT_EQ(Room().GetLevelPanelOffset(0.5f), -3 * Room().sizeBG.x);
}

TEST_F(Panorama, TheArrowKeysScrollItAsFastAsAFlatPicture) {
    constexpr float unitsASecond = 1500;
    constexpr float seconds = 0.5f;
    const float zoom = Find<Canvas>("LevelCanvas")->ScaleFactor();
    const float left = Room().scrollPanel->Rect().WorldPosition().x;
    window.Send({.kind = InputEvent::Kind::KeyDown, .key = Key::Right});
    Wait(seconds);
    window.Send({.kind = InputEvent::Kind::KeyUp, .key = Key::Right});
    Step();
    const float moved = left - Room().scrollPanel->Rect().WorldPosition().x;
    // Half a second at 1500 is 750 units, scaled by the zoom. The tolerance is the way covered in
    // a thirtieth of a second, 50 units.
    EXPECT_NEAR(moved, unitsASecond * seconds * zoom, unitsASecond / 30 * zoom);
}

TEST_F(Panorama, TheGameScrollsToObjectsOnEveryLayer) {
    // Each scroll starts where the previous one ended, so the way to a target differs from name to
    // name.
    for (const char* name : {"butterfly", "apple", "background-1", "snail"}) {
        GameButtonsPanel::Instance->ScrollMoveToObj(Named(name), 1, 0);
        Wait(1.5f);
        EXPECT_NEAR(Centre(name).x, Screen().Size().x / 2, 100) << name;
    }
}

TEST_F(Panorama, AnAnimatedItemComesRoundWithItsLayerAndIsScrolledTo) {
    files.Write("Images/MansionYard/sway.xml",
                R"(<script><object x="0" y="0"><key dt="0.5" dx="30"/><key dt="0.5" dx="-30"/></object></script>)");
    files.Write("Scenes/MansionYard.xml", R"(<scene><use template="Templates/Locations/MansionYard">
        <in path="LevelCanvas/apple"><AnimatedItemController xmlPath="Images/MansionYard/sway"/></in></use></scene>)");
    SetUp();
    // Places the room part of a turn, more than two turns and backwards past one turn from its
    // origin. The tolerance of 100 below leaves room for the sway of 30.
    for (const float turns : {0.4f, 2.3f, -1.4f}) {
        Room().scrollPanel->Rect().SetPosition({turns * Room().Width(), 0});
        Wait(1.2f);
        GameButtonsPanel::Instance->ScrollMoveToObj(Named("apple"), 1, 0);
        Wait(1.5f);
        EXPECT_NEAR(Centre("apple").x, Screen().Size().x / 2, 100) << turns;
    }
}

} // namespace
} // namespace fennow
