/*
 * Runs the shipped game with the load screen settings switched on and follows a move through its
 * two halves. Leave() returns when the first scene change is over, which may be the load screen
 * and not yet the location; WaitUntil() or HurryTo() then covers the rest. The settings are
 * changed before Restart().
 */
#include "core/AppController.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "tests/support/GameTest.h"

namespace fennow {
namespace {

using namespace HelpFunctions;

/// The shipped game in builds that put the load screen between its scenes.
class LoadScreenTest : public GameTest {
protected:
    static AppController& App() { return *AppController::Instance; }

    // The location is chosen by its name; the index 0 is a mere filler.
    void Leave(const std::string& location, bool tryToShowAds = false) {
        App().MoveToLevel(0, tryToShowAds, location);
        ASSERT_TRUE(WaitFor([] { return !App().loadSceneInProgress; }));
    }

    // Gives up after 30 presses half a second apart, some 15 seconds, so a story that never ends
    // fails the test and does not hang it.
    void HurryTo(const std::string& location) {
        for (int presses = 0; presses < 30 && GetSceneName() != location; ++presses) Play("wait 0.5\nkey space");
        ASSERT_EQ(GetSceneName(), location);
    }
};

TEST_F(LoadScreenTest, TheAdvertIsPutOffUntilTheLoadScreen) {
    const Flipped loadScreen(GameSettings::useLoadingScreen, true);
    const Flipped adverts(GameSettings::showAdsOnLoadingScreen, true);
    Restart();
    Leave("VillageShop", true);
    EXPECT_TRUE(IsLoadingScreen());
    // The request for an advert is remembered across the scene change and is cleared, along with
    // showLoadscreen, by the time the location is reached.
    EXPECT_TRUE(App().needShowAdsOnLoadingScreen);
    WaitUntil("VillageShop", 10);
    EXPECT_FALSE(App().needShowAdsOnLoadingScreen || App().showLoadscreen);
}

TEST_F(LoadScreenTest, OnlyALocationWithAStoryHasItToldBeforehand) {
    const Flipped before(GameSettings::showPrescriptBeforeScene, true);
    const Flipped inside(GameSettings::showPrescriptOnScene, false);
    Restart();
    Leave("GasStation");
    Step(2);
    EXPECT_TRUE(IsLoadingScreen() && App().prescriptInProgress);
    HurryTo("GasStation");
    Step(5);
    EXPECT_TRUE(isPrescriptEnd());
    // An ordinary story must not leave the mark of the final one, or the end of the route would
    // pass without its story.
    EXPECT_FALSE(App().prescriptInProgress || Prefs().HasKey("finalScriptShown"));

    Leave("VillageShop");
    EXPECT_EQ(GetSceneName(), "VillageShop") << "off the route it has no story";

    Prefs().SetInt("finalScriptShown", 1);
    App().SetCurrentStep(routeEnded);
    Leave("Attic");
    EXPECT_EQ(GetSceneName(), "Attic") << "the end is not told again";
}

} // namespace
} // namespace fennow
