/*
 * Checks the map of the menu: which locations are open, where the pointer stands, how the map
 * zooms and scrolls, and how the carousel picks its card. A test first brings the save to a step
 * of the route with ReachStep, then changes single preferences or files, and only then calls
 * EnterMap, because the map is built from them as the menu loads. Expected positions near 640 mean
 * the middle of a screen 1280 wide. The route begins with GasStation, VillageShop, MansionGate and
 * MansionYard.
 */
#include "engine/assets/Strings.h"
#include "engine/assets/Texture.h"
#include "engine/ui/Image.h"
#include "menus/map/CoverFlowScroll.h"
#include "menus/map/LoadRouteScript.h"
#include "menus/map/MapZoom.h"
#include "menus/map/SelectLevel.h"
#include "tests/menus/MenuTest.h"
#include "tools/driver/bot/Bot.h"

namespace fennow {
namespace {

class MapTest : public MenuTest {
protected:
    static bool IsClosed(const std::string& location) { return Find<SelectLevel>(location + "Button")->levelIsClosed; }
    static float Zoom() { return Named("Map")->Rect().Scale().x; }
    static float CenterOf(const std::string& name) { return Named(name)->Rect().WorldPosition().x; }

    /// Drags the map, as a player would, until the location's button can be tapped.
    void ChooseOnMap(const std::string& name) {
        // Reach gives no point if the button cannot be brought into reach. ASSERT_TRUE leaves the
        // function at once, which is why this helper has to return void.
        const std::optional<Vec2> point = bot::Reach(*this, Named(name));
        ASSERT_TRUE(point) << name;
        Tap(*point);
        Wait(0.7f);
    }
};

TEST_F(MapTest, MissingStarsKeepThePointerBackAndTheNextLocationLocked) {
    // GasStation is passed, but with 0.4 stars only, which is too few to move the pointer on to
    // VillageShop.
    ReachStep(2, 0.4f);
    EnterMap();
    EXPECT_TRUE(Find("GasStationButton/Current"));
    EXPECT_FALSE(Find("VillageShopButton/Stars"));
    ChooseOnMap("VillageShopButton");
    EXPECT_EQ(ActiveDialog(), "Dialog");
    Choose("OkButton");
    EXPECT_EQ(ActiveDialog(), "");
}

TEST_F(MapTest, TheMapCentresOnThePointerAndObeysTheRoutesLists) {
    ReachStep(4);
    // The two preferences overrule the route: Study lies beyond step 4 and is opened all the same,
    // while VillageShop is already passed and yet disappears. Kitchen has no such entry and stays
    // closed.
    Prefs().SetString("showOnMapStudy", "true");
    Prefs().SetString("showOnMapVillageShop", "false");
    EnterMap();
    EXPECT_NEAR(CenterOf("MansionYardButton/Current"), 640, 1);
    EXPECT_FALSE(IsClosed("Study"));
    EXPECT_TRUE(IsClosed("Kitchen"));
    EXPECT_FALSE(Find("VillageShopButton"));
    EXPECT_FALSE(Find("MansionGateButton/Stars")) << "a bridge has none";
    Choose("MansionYardButton");
    EXPECT_EQ(ActiveDialog(), "ModePanel");
}

TEST_F(MapTest, PlayingTheBonusLocationDoesNotOpenTheRestOfTheRoute) {
    ReachStep(9);
    // The Attic's index as the highest level played must not count as progress while the route is
    // readable. Step 9 alone decides what is open.
    App().SetMaxPlayedLevel(HelpFunctions::GetSceneIndex("Attic"));
    EnterMap();
    EXPECT_FALSE(IsClosed("Library"));
    EXPECT_TRUE(IsClosed("ClockTower"));
}

TEST_F(MapTest, WithoutARouteThePlayedLocationsAreOpenAndTheLastHoldsThePointer) {
    // The tag is cut off, so the route cannot be parsed and the map has to fall back on the levels
    // played.
    files.Write("Images/Map/route.xml", "<route");
    Restart();
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
    App().SetMaxPlayedLevel(HelpFunctions::GetSceneIndex("MansionGate"));
    App().SetLastPlayedGameLevel(HelpFunctions::GetSceneIndex("VillageShop"));
    EnterMap();
    EXPECT_FALSE(IsClosed("GasStation") || IsClosed("VillageShop"));
    EXPECT_TRUE(IsClosed("MansionYard"));
    EXPECT_TRUE(Find("VillageShopButton/Current"));
    Tap("VillageShopButton");
    WaitUntil("VillageShop");
}

TEST_F(MapTest, AButtonWhoseLocationLeftTheGameMapNamesTheGameMap) {
    const std::string shipped = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Images/Map/gamemap.xml").value();
    // Only the element of the Attic is renamed. The map still has its button, which now finds no
    // location to belong to.
    files.Write("Images/Map/gamemap.xml", ReplaceAll(shipped, "<location name=\"Attic\"", "<lost name=\"Attic\""));
    ReachStep(2);
    EnterMap();
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(R"(Images/Map/gamemap has no location "Attic")")));
    EXPECT_TRUE(IsClosed("Attic"));
}

TEST_F(MapTest, WithStarsPerPassAButtonShowsItsBestRating) {
    const Flipped logic(GameSettings::useNewStarsLogic, false);
    ReachStep(2, 2);
    EnterMap();
    const auto rating = Find<Image>("GasStationButton/Stars");
    EXPECT_TRUE(rating->IsEnabled() && rating->sprite->name == "rating-2");
    // In this mode the whole rating is one picture, so the separate star objects must be absent.
    EXPECT_FALSE(Find("GasStationButton/Stars/Star1") || Find("VillageShopButton/Stars"));
}

TEST_F(MapTest, WithoutModesAReplayReturnsToTheMap) {
    const Flipped modes(GameSettings::haveModes, false);
    ReachStep(2);
    Prefs().SetInt("PayForLocationGasStation", 1);
    EnterMap();
    ChooseOnMap("GasStationButton");
    // With no mode panel in between, the tap itself starts the level, and the flag must be set by
    // then for the way back to lead to the map.
    EXPECT_TRUE(App().forceLoadMap);
    WaitUntil("GasStation");
}

TEST_F(MapTest, AClusterShowsItsButtonsUntilTheBackKey) {
    ReachStep(12);
    EnterMap();
    EXPECT_TRUE(Find("BelowStairs/Pointer"));
    // The buttons of a cluster cannot be found until the cluster is opened.
    EXPECT_FALSE(Find("WorkshopButton"));
    Tap("BelowStairs");
    Wait(2);
    const Bounds button = Named("WorkshopButton")->Rect().WorldBounds();
    const Bounds panel = Named("BunchPanel/Back")->Rect().WorldBounds();
    // Two opposite corners inside the panel mean that the whole button is inside.
    EXPECT_TRUE(panel.Contains(button.Min()) && panel.Contains(button.Max()));
    EXPECT_FLOAT_EQ(Seen("WorkshopButton/Picture")->Get<Image>()->color.a, 1);

    Choose("WorkshopButton");
    Choose("ModePanel/CloseButton");
    Play("key Escape\nwait 0.5");
    EXPECT_FALSE(Find("WorkshopButton"));
    EXPECT_EQ(ActiveDialog(), "");
}

TEST_F(MapTest, TheZoomKeepsItsLimitsAndStartsAnewOnAnotherScreen) {
    touch = true;
    ReachStep(1);
    EnterMap();
    // The map opens at 1.2 times its smallest scale: 1.35 * 1.2 = 1.62. The pinches below go far
    // past both limits and must stop at 2.7 and 1.35.
    EXPECT_FLOAT_EQ(Zoom(), 1.62f);
    Pinch(300);
    EXPECT_FLOAT_EQ(Zoom(), 2.7f);
    Pinch(-300);
    EXPECT_FLOAT_EQ(Zoom(), 1.35f);
    Resize({1920, 540});
    Step(2);
    EXPECT_FLOAT_EQ(Find<MapZoom>("Map")->minScale, 2);
    // Again 1.2 times the smallest scale, now 2. Merely clamping the old 1.35 would have given 2,
    // so this shows that the zoom starts anew.
    EXPECT_FLOAT_EQ(Zoom(), 2.4f);
}

TEST_F(MapTest, TheMouseScrollsAfterRestingAtAnEdgeAndZoomsByItsWheel) {
    ReachStep(1);
    EnterMap();
    const float before = CenterOf("Map");
    // Three pixels from the right edge. The map must still rest after 0.4 seconds and have moved
    // after 0.8, so the delay lies between the two.
    MoveTo({1277, 360});
    Wait(0.4f);
    EXPECT_EQ(CenterOf("Map"), before);
    Wait(0.4f);
    MoveTo({640, 360});
    const float after = CenterOf("Map");
    EXPECT_LT(after, before);
    Wait(0.4f);
    EXPECT_EQ(CenterOf("Map"), after);
    Wheel(1);
    EXPECT_GT(Zoom(), 1.62f);
}

TEST_F(MapTest, TheCarouselOpensOnTheLastLocationPlayedAndSnapsAfterADragOrTheWheel) {
    ReachStep(3);
    App().SetLastPlayedGameLevel(HelpFunctions::GetSceneIndex("VillageShop"));
    Prefs().SetInt("CollectiblesCount_VillageShop", 2);
    EnterMap();
    Choose("CarouselButton");
    EXPECT_NEAR(CenterOf("VillageShopCard"), 640, 1);
    EXPECT_EQ(TextOf("VillageShopCard/Collectibles"), "2/3");

    // Dragging to the left brings the next card of the route, and the wheel below goes one card
    // back.
    Drag({800, 360}, {480, 360});
    Wait(2);
    EXPECT_NEAR(CenterOf("MansionGateCard"), 640, 1);
    Wheel(1);
    Wait(2);
    EXPECT_NEAR(CenterOf("VillageShopCard"), 640, 1);

    const auto carousel = Find<CoverFlowScroll>("SelectLevelScrollView");
    // The edge triggers are called directly, without a pointer. Five frames are enough to send the
    // row past its first card.
    carousel->PointerEnterLeftEdgeTrigger();
    Step(5);
    carousel->PointerExitLeftEdgeTrigger();
    Wait(3);
    EXPECT_NEAR(CenterOf("GasStationCard"), 640, 1) << "the row comes back from beyond its end";
}

TEST_F(MapTest, ALastLocationThatTheSaveDamagedOpensTheCarouselOnItsFirst) {
    // Neither extreme is the index of a level, and the carousel must neither fail on it nor stop
    // between cards.
    for (const int damaged : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(damaged);
        ReachStep(3);
        App().SetLastPlayedGameLevel(damaged);
        EnterMap();
        Choose("CarouselButton");
        Wait(2);
        EXPECT_NEAR(CenterOf("GasStationCard"), 640, 1);
    }
}

TEST_F(MapTest, AJumpButtonSetsTheStepAndLoadsItsLocation) {
    ReachStep(1);
    EnterMap();
    // The name of the object is the step to jump to, so the button needs no other setting.
    AddRootObject("7")->Add<LoadRouteScript>()->OpenRouteLocation();
    WaitUntil("Study");
    EXPECT_EQ(App().CurrentStep(), "7");
}

} // namespace
} // namespace fennow
