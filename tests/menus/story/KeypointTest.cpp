/*
 * Checks the animated elements of a story: how their keypoints are read from XML, how they play
 * over time, how taps hurry them, and how each kind of element is built and placed. Parse reads
 * keypoints alone, without a story. Most other tests hand elements to Tell and then look at the
 * objects made from them, found by the name of their picture or text. A story ends when its
 * elements are done, so a test that needs more time adds the bystander. The last test drives an
 * element inside a level instead.
 */
#include "engine/assets/DiskFile.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "levelui/panel/GameButtonsPanel.h"
#include "tests/menus/story/StoryTest.h"

namespace fennow {
namespace {

using testing::ElementsAre;

class KeypointTest : public StoryTest {
protected:
    static std::vector<Keypoint> Parse(const std::string& children) {
        AnimatedItemController item;
        // Absolute places are counted from this start, with y turned over: x="1" y="2" becomes 101
        // and 198.
        item.startPosition = {100, 200};
        return item.CreateKeyPointList(ParseXml("<object>" + children + "</object>", "test").First("object"));
    }

    static float Alpha(const std::string& name) { return Named(name)->Get<Graphic>()->color.a; }

    /// Keeps the story going while a test looks at its other elements.
    const std::string bystander = R"(<object text="bystander"><k time="0,60"/><k time="0,60"/></object>)";
};

TEST_F(KeypointTest, ReadsEveryFormOfTimeAndPlace) {
    Restart();
    std::vector<std::pair<float, bool>> times;
    for (const Keypoint& keypoint :
         Parse(R"(<k dt="2"/><k time="5"/><k time="0,4"/><k time="0,#long"/><k time="wait"/><k/><k time="4"/>)"))
        times.emplace_back(keypoint.deltaTime, keypoint.isFixed);
    // The list begins with a keypoint for the start itself. A dt is taken as it is, and a plain
    // time is made relative to the fixed time so far: 5 - 2 = 3. Wait points are not fixed and add
    // nothing to that sum, so the last one gives 4 - 5 = -1, which is kept and not raised to zero.
    EXPECT_EQ(times,
              (decltype(times){
                  {0, true}, {2, true}, {3, true}, {4, false}, {30, false}, {0, false}, {0, false}, {-1, true}}));

    using Move = std::tuple<std::optional<Vec2>, bool, bool>;
    // A missing absolute coordinate is -1, a missing relative one 0. A dx wins over an x, and its
    // minus may stand behind the number. In the last row the turned y would make the pair -1 and
    // -1, which is read as no move at all.
    const std::vector<std::pair<std::string, Move>> moves{
        {R"(x="1" y="2")", {Vec2{101, 198}, false, false}},
        {R"(x="1")", {Vec2{101, -1}, false, false}},
        {R"(dy="10")", {Vec2{0, -10}, true, true}},
        {R"(x="1" dy="10")", {Vec2{101, -10}, false, true}},
        {R"(dx="5-" x="1" y="2")", {Vec2{-5, 198}, true, false}},
        {R"(dx="#cardLeft")", {Vec2{40, 0}, true, true}},
        {R"(dx="-1" dy="1")", {std::nullopt, true, true}},
    };
    for (const auto& [attributes, expected] : moves) {
        const Keypoint keypoint = Parse("<k " + attributes + "/>").at(1);
        EXPECT_EQ(Move(keypoint.pos, keypoint.isDeltaDistanceX, keypoint.isDeltaDistanceY), expected) << attributes;
    }
}

TEST_F(KeypointTest, MovesTurnsFadesAndSwitchesPicturesOverTime) {
    Tell(bystander + R"(<object image="UI/star" x="100" y="50" width="40" height="40" alpha="0" rotate="30">
                          <k dt="2" dx="200" dy="100" alpha="1" scale="3" rotate="20" image="UI/coin.png"/></object>)");
    const Ref<Object> star = Named("star");
    // Places are given for the upper left corner, and the world position is the centre: 100 + 40 /
    // 2 = 120, and 720 - 50 - 40 / 2 = 650.
    EXPECT_EQ(star->Rect().WorldPosition(), (Vec2{120, 650}));
    Wait(0.8f);
    // After 0.8 of 2 seconds the fade is at 0.4. The picture does not blend and changes only when
    // the keypoint is reached.
    EXPECT_NEAR(Alpha("star"), 0.4, 0.03);
    EXPECT_EQ(star->Get<Image>()->sprite->name, "star");
    Wait(1.4f);
    EXPECT_EQ(star->Rect().WorldPosition(), (Vec2{320, 550}));
    EXPECT_EQ(star->Rect().Scale(), (Vec2{3, 3}));
    // The keypoint turns by an amount and not to an angle: 30 - 20 = 10.
    EXPECT_NEAR(star->Rect().Rotation(), 10, 0.01);
    EXPECT_EQ(star->Get<Image>()->sprite->name, "coin");
}

TEST_F(KeypointTest, TapsHurryToTheNextWaitAndThenReleaseTheOthers) {
    Tell(R"(<object text="first" alpha="0"><k dt="20" alpha="0.5"/><k dt="20" alpha="1"/><k time="0,20"/></object>
            <object text="second" alpha="0"><k time="wait"/><k dt="0.1" alpha="1"/><k time="0,3"/></object>)");
    const auto tapAndLook = [this] {
        TapScreen();
        Wait(0.4f);
        return std::vector{std::round(Alpha("first")), Alpha("second")};
    };
    // A tap right after the start changes nothing yet. By now the first text has faded in to about
    // 0.01, which rounds to 0.
    EXPECT_THAT(tapAndLook(), ElementsAre(0, 0));
    Wait(2);
    // This tap takes the first text past both of its fades to its wait point, while the second
    // still waits.
    EXPECT_THAT(tapAndLook(), ElementsAre(1, 0));
    EXPECT_THAT(tapAndLook(), ElementsAre(1, 1));
    EXPECT_TRUE(StoryIsPlaying());
    // The first text had a wait of 20 seconds, so the story can end within 4 only if the last tap
    // released that wait too.
    WaitUntil("MainMenu", 4);
}

TEST_F(KeypointTest, ATapThatEndsAWaitHurriesOnOnlyIfThatWaitWasHurriedTo) {
    Tell(bystander + R"(<object text="hasty"><k dt="20"/><k time="0,20"/><k dt="20" alpha="0"/></object>)");
    // The first call hurries through the 20 seconds to the wait point. The second ends the wait
    // and hurries through the fade as well.
    for (int tap = 0; tap < 2; ++tap, Step(3)) Find<AnimatedItemController>("hasty")->NextKeypoint();
    EXPECT_EQ(Alpha("hasty"), 0);

    Tell(R"(<object text="calm"><k time="0,20"/><k dt="20" alpha="0"/></object>)");
    Step(3);
    // This wait was reached without hurrying, so ending it only starts the fade, which has barely
    // begun three frames later.
    Find<AnimatedItemController>("calm")->NextKeypoint();
    Step(3);
    EXPECT_GT(Alpha("calm"), 0.9f);
}

TEST_F(KeypointTest, AHurriedLoopStillGivesWayToTheFrame) {
    Tell(bystander + R"(<object text="looping"><k dt="30" dx="10"/></object>)");
    const auto item = Find<AnimatedItemController>("looping");
    // The loop has no wait point at which hurrying could stop. If it did not give way to the
    // frame, the steps below would never return.
    item->isLooped = true;
    item->NextKeypoint();
    Step(5);
    EXPECT_FALSE(item->isEnded);
}

TEST_F(KeypointTest, BuildsEachKindOfElementInItsPlace) {
    files.Write("Images/UI/UI.xml", R"(<frames><Frame FrameName="cog" FrameDelay="50"/>
                                               <Frame FrameName="lock" FrameDelay="50"/></frames>)");
    Tell(bystander + R"(<object x="1" y="1"/>
        <object text="folder/band.txt" alignobject="down" height="90" offsetbottom="10" textoffsetleft="20"
                alignment="top,right" textcolor="red"/>
        <object image="UI/card" text="Words" alignobject="down,right" width="200" height="100" offsetright="30"/>
        <object image="UI/missing" x="1" y="1"/>
        <object animation="Images/UI" x="1" y="1"><k dt="9"/></object>)");
    const auto bounds = [](const char* name) {
        const Bounds box = Named(name)->Rect().WorldBounds();
        return std::vector{std::round(box.x), std::round(box.y), std::round(box.width), std::round(box.height)};
    };
    // The text fills the width that its offset leaves, 1280 - 20 = 1260, and stands 10 above the
    // lower edge. Its name is the file name without folder and extension.
    EXPECT_THAT(bounds("band"), ElementsAre(20, 10, 1260, 90));
    // The bystander is 0, and the element with neither picture nor text still takes 1.
    EXPECT_EQ(Find<AnimatedItemController>("band")->objectIndex, 2);
    EXPECT_EQ(Find<Text>("band")->alignment, Alignment::UpperRight);
    EXPECT_EQ(Find<Text>("band")->color, (Color{1, 0, 0, 1}));
    // Aligned to the right, less its offset: 1280 - 200 - 30 = 1050.
    EXPECT_THAT(bounds("card"), ElementsAre(1050, 0, 200, 100));
    EXPECT_EQ(Find<Text>("card/Caption")->text, "Words");
    // A picture that cannot be found still leaves an element, but nothing is drawn for it.
    EXPECT_FALSE(Find<Image>("missing")->IsEnabled());
    for (const char* frame : {"cog", "lock", "cog"}) {
        EXPECT_EQ(Find<Image>("UI")->sprite->name, frame);
        Wait(0.6f);
    }
}

TEST_F(KeypointTest, AVariableGivesTheWholeKeyOfItsText) {
    std::string map = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/Map/gamemap.xml").value();
    // Six characters are replaced, the length of the tag with its space, so the other variables
    // stay behind the new one.
    map.replace(map.find("<vars "), 6, R"(<vars farewell="Until tomorrow. Mind the gate/fence" )");
    files.Write("Images/Map/gamemap.xml", map);
    Tell(bystander + R"(<object text="#farewell"/>)");
    // Taken from the list, since the text holds a slash and dots, at which a name like
    // folder/band.txt would be cut.
    const std::vector<Ref<Object>>& elements = LoadSceneAnimationController::Instance->activeElements;
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements.back()->Get<Text>()->text, "Until tomorrow. Mind the gate/fence");
}

TEST_F(KeypointTest, NeitherHiddenElementsNorForgottenWaitPointsLockAStory) {
    // The key ends in the name of the picture, and the value hides the star from the story.
    Saved().SetString("showImageOnMapstar", "false");
    Tell(R"(<object image="UI/star"><k dt="1"/></object><object text="stuck"><k time="wait"/></object>)");
    Wait(3);
    // The second element waits without a time limit, so only a tap can let the story end.
    TapScreen();
    WaitUntil("MainMenu", 1);
}

TEST_F(KeypointTest, AnObjectOfAPanoramaKeepsItsCourseWhileTheRoomComesRound) {
    Restart();
    AppController::Instance->showAllItemsMode = true;
    Play("open MansionYard FindObject\nwait 0.5");
    const Ref<Object> apple = Named("apple");
    const float zoom = Find<LevelController>("BackgroundArt")->cummulativeZoom;
    const float home = apple->Rect().WorldPosition().x;
    // Screen pixels for one unit of a keypoint. An apple of size 50 drawn 100 wide at a zoom of
    // 1.5 would give 100 / 50 * 1.5 = 3.
    const float pixelsPerUnit = apple->Rect().WorldBounds().width / apple->Rect().Size().x * zoom;
    const auto item = apple->Add<AnimatedItemController>();
    // Keypoints are in units before the zoom, so the start is divided by it. All fields have to be
    // set before Initialize reads them.
    item->startPosition = apple->Rect().Position() / zoom;
    item->xmlNode = ParseXml(R"(<object x="0" y="0"><k dt="1" dx="100"/></object>)", "test").First("object");
    item->isLooped = false;
    item->Initialize();

    Wait(0.5f);
    // Three whole widths of the room bring the same view round again, so the apple must end where
    // it would have without the scroll.
    PanoramaScrollingManager::Instance->scrollPanel->Rect().Move({3 * PanoramaScrollingManager::Instance->Width(), 0});
    Wait(1);
    EXPECT_NEAR(apple->Rect().WorldPosition().x, home + 100 * pixelsPerUnit, 1);
    GameButtonsPanel::Instance->ScrollMoveToObj(apple, 1, 0);
    Wait(1.2f);
    // The scroll centres the place the apple set out from, and the apple itself stays 100 units to
    // the right of it.
    EXPECT_NEAR(apple->Rect().WorldPosition().x, 640 + 100 * pixelsPerUnit, 50);
}

} // namespace
} // namespace fennow
