// The buttons that stand over the map, on every screen.

#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "tests/menus/MenuTest.h"
#include "tests/support/ScreenShapes.h"

#include <fmt/format.h>

namespace fennow {
namespace {

class MapControls : public MenuTest, public testing::WithParamInterface<ScreenShape> {
protected:
    // The shape is set before a test body starts the game, so the menu is laid out for it from the
    // beginning.
    MapControls() { UseShape(*this, GetParam()); }

    // World bounds, so that buttons with different parents can be compared with each other and
    // with the screen.
    static std::vector<Bounds> RectsOfButtonsBelow(const std::string& name) {
        std::vector<Bounds> rects;
        for (const Ref<Button>& button : Named(name)->GetAllBelow<Button>())
            rects.push_back(button->Rect().WorldBounds());
        return rects;
    }
};

TEST_P(MapControls, NoPartOfALocationIsSeenUnderThemWhereverTheMapIsScrolled) {
    ReachStep(15);
    EnterMap();
    const std::vector<Bounds> controls = RectsOfButtonsBelow("MapControls");
    // With an empty list the loops below would check nothing and pass.
    ASSERT_GE(controls.size(), 4);
    const Ref<ScrollView> view = Find<ScrollView>("MapScrollView");
    const Bounds viewport = view->Rect().WorldBounds();
    // Where the map opens, and at its four corners.
    for (const std::optional<Vec2> end : {std::optional<Vec2>{}, std::optional{Vec2{0, 0}}, std::optional{Vec2{1, 0}},
                                          std::optional{Vec2{0, 1}}, std::optional{Vec2{1, 1}}}) {
        // The empty first entry leaves the map where it opened.
        if (end) view->SetNormalizedPosition(*end);
        Step(2);
        for (const Ref<Button>& location : Named("Map")->GetAllBelow<Button>())
            for (const Ref<Graphic>& part : location->Owner()->GetAllBelow<Graphic>()) {
                // Only what shows inside the viewport counts. A part scrolled out of it may lie
                // under a control without being seen.
                const Bounds seen = part->Rect().WorldBounds().Intersection(viewport);
                for (const Bounds& control : controls)
                    EXPECT_FALSE(Overlap(seen, control))
                        << part->Owner()->Name() << " of " << location->Owner()->Name() << " at "
                        << (end ? fmt::format("{} {}", end->x, end->y) : "the start");
            }
    }
}

TEST_P(MapControls, AllFitOnTheScreenSideBySide) {
    ReachStep(1);
    EnterMap();
    const std::vector<Bounds> controls = RectsOfButtonsBelow("MapControls");
    const Bounds screen = Bounds::Between({0, 0}, Screen().Size());
    // Starting the inner loop after the outer index compares each pair once and no button with
    // itself: four buttons make six pairs.
    for (std::size_t one = 0; one < controls.size(); ++one) {
        // A rectangle equals its intersection with the screen only if no part of it sticks out.
        EXPECT_EQ(controls[one].Intersection(screen), controls[one]) << one;
        for (std::size_t other = one + 1; other < controls.size(); ++other)
            EXPECT_FALSE(Overlap(controls[one], controls[other])) << one << " and " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MapControls, EveryScreenShape(), NameOfShape);

} // namespace
} // namespace fennow
