/*
 * Runs view actions, written as attribute strings such as type='zoomout', in a scripted level and
 * measures what they do to the view. Zooms and scrolls are judged by the canvas scale factor and
 * by how far an object ends from the centre of LevelPanel. The locks are judged by whether an
 * object still offers a point to tap, and by the pause, click counting and scroll flags. Actions
 * within a test start from the view the previous one left, so their order matters.
 */
#include "core/helpers/Assets.h"
#include "core/ui/GUIParameters.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/view/ZoomCanvas.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

class ViewActions : public ScriptedLevelTest {
protected:
    static float Zoom() { return Find<Canvas>("LevelCanvas")->ScaleFactor(); }
    static float OffCentre(const std::string& name) { return Distance(Centre(name), Centre("LevelPanel")); }
};

TEST_F(ViewActions, ZoomsCloseInOnTheirTargetAndOutAgain) {
    Enter("MansionGate");
    const float start = Zoom();
    // Both trips share the check on the lock's centre, so the rectangle has to surround it: its
    // middle is x 1235 + 130 / 2 = 1300, y 800 + 138 / 2 = 869.
    const std::pair<const char*, const char*> trips[] = {
        {"type='zoomtoobject' actor='lock'", "type='zoomout'"},
        {"type='zoomrect' x='1235' y='800' width='130' height='138'", "type='initialzoom'"}};
    for (const auto& [in, out] : trips) {
        SCOPED_TRACE(in);
        Do(in, 1.2f);
        // The 0.5 is added to the larger of the starting scale and minZoom, so a start below
        // minZoom does not lower the result.
        EXPECT_NEAR(Zoom(), std::max(start, GUIParameters::Instance->minZoom) + 0.5f, 0.03f);
        EXPECT_LT(OffCentre("lock"), 5);
        // The way out ends a zoom that is still under way.
        Do(in, 0.2f);
        Do(out, 1.5f);
        EXPECT_NEAR(Zoom(), start, 0.01f);
    }
}

TEST_F(ViewActions, APanoramaZoomsOnObjectsOfEveryLayer) {
    Enter("MansionYard");
    const std::vector<XmlElement> groups = HelpFunctions::LoadXml("Images/MansionYard/layout").All("group");
    // Takes the first group of the wanted kind whose id is also present in the scene; a group
    // found in the layout alone could not be zoomed on.
    const auto firstShown = [&groups](bool inParallax) {
        for (const XmlElement& group : groups)
            if (group.Has("layer") == inParallax && Find(group.AttributeOr("id"))) return group;
        return XmlElement();
    };
    const std::string far = firstShown(false).AttributeOr("id");
    const std::string near = firstShown(true).AttributeOr("id");
    std::string byRectangle = "type='zoomrect'";
    for (const char* side : {"x", "y", "width", "height"})
        byRectangle += std::string(" ") + side + "='" + firstShown(false).First("picture").AttributeOr(side) + "'";

    const std::pair<std::string, std::string> zooms[] = {
        {"type='zoomtoobject'", far}, {"type='zoomtoobject'", near}, {byRectangle, far}};
    for (const auto& [action, target] : zooms) {
        Do(action, 1.2f, target);
        EXPECT_NEAR(Centre(target).x, Centre("LevelPanel").x, 10) << action << " " << target;
        Do("type='zoomout'", 0.5f);
    }
}

TEST_F(ViewActions, ScrollingBringsAnObjectIntoViewAndAShakeEndsWhereItBegan) {
    Enter("MansionGate");
    // Zooming on a different object first leaves the lock to be reached by scrolling.
    Do("type='zoomtoobject' actor='gate-cat'", 1.2f);
    Do("type='scrolltoitem' actor='lock'", 1.5f);
    EXPECT_LT(OffCentre("lock"), 30);

    const Vec2 atRest = Centre("LevelPanel");
    Do("type='shakedisplay'", 0.2f);
    EXPECT_NE(Centre("LevelPanel"), atRest);
    Wait(1);
    // Exact equality: a shake that left even a small offset would fail here.
    EXPECT_EQ(Centre("LevelPanel"), atRest);
}

TEST_F(ViewActions, TheScreenAndTheScrollingAreLockedAndFreed) {
    Enter("MansionGate");
    // Each row holds the action, then whether the screen is locked and whether scrolling is fixed
    // after it. Lockscreen sets both, fixscroll the second alone, so unlockscreen must clear both
    // before the third row can pass.
    const std::tuple<std::string, bool, bool> steps[] = {{"lockscreen", true, true},
                                                         {"unlockscreen", false, false},
                                                         {"fixscroll", false, true},
                                                         {"unfixscroll", false, false}};
    for (const auto& [type, locked, fixed] : steps) {
        SCOPED_TRACE(type);
        Do("type='" + type + "'");
        EXPECT_EQ(PointOn(*Named("flowerpot")).has_value(), !locked);
        EXPECT_EQ(HelpFunctions::isGamePaused(), locked);
        EXPECT_EQ(GameLogicFind::Instance->ignoreClickCounting, locked);
        EXPECT_EQ(Find<ZoomCanvas>("LevelCanvas")->fixScroll, fixed);
    }
}

} // namespace
} // namespace fennow
