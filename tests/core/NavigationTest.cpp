/*
 * Follows moves between scenes: which request is obeyed, what music plays, what is counted and
 * saved on arrival, and what happens when a scene cannot be loaded. Most tests prepare files or
 * the save, call Restart(), travel with Go() and look at the controller afterwards. The final
 * story and its dialog depend on marks in the save, so several tests set these by hand to stand
 * for a story already seen.
 */
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/AudioManager.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/DiskFile.h"
#include "services/ADsManager.h"
#include "tests/core/CoreTest.h"

namespace fennow {
namespace {

using namespace HelpFunctions;
using namespace testing;

class NavigationTest : public CoreTest {
protected:
    static std::string Music() { return App().AudioManager()->BackgroundSource->Clip()->Name(); }
    const CrashRecord& Report() const { return As<OfflineCrashReports>(platform.crashReports).Record(); }
};

TEST_F(NavigationTest, TheFirstRequestWinsAndItsArrivalIsRecorded) {
    Restart();
    App().SetScoreValue(50);
    // Index 7 is Loft, yet the name wins and the move ends in Shop. The request for 5 comes while
    // that move is under way and is dropped, not queued.
    App().MoveToLevel(7, true, "Shop");
    App().MoveToLevel(5);
    FinishMove();
    EXPECT_EQ(GetSceneName(), "Shop");
    EXPECT_EQ(Music(), "village");
    EXPECT_EQ(Saved().GetString("BackgroundSourceClip"), "Sounds/village");
    EXPECT_EQ(App().ScoreValue(), 0);
    // The route still stands at its first step, GasStation, so Shop is off it.
    EXPECT_FALSE(App().CheckOnRoute());

    Go(4);
    EXPECT_EQ(Music(), "menu") << "a location without music of its own";
    EXPECT_EQ(App().ScenesPlayedFromLastAD(), 1) << "a bridge does not count";

    Go(2);
    EXPECT_TRUE(App().CheckOnRoute());
    // The last level follows the latest move, down to 2, while the maximum stays at the 4 reached
    // before.
    EXPECT_EQ(App().LastPlayedLevel(), 2);
    EXPECT_EQ(App().MaxPlayedLevel(), 4);

    // An index equal to the number of scenes leads to the menu and raises no error.
    Go(GetSceneCountInGame());
    EXPECT_TRUE(IsMenu());
}

TEST_F(NavigationTest, ASceneThatCannotBeLoadedLeavesTheGameWhereItIs) {
    files.Write("Scenes/MansionYard.xml", "<scene><object><NoSuchThing/></object></scene>");
    files.Write("Scenes/MainMenu.xml", R"(<scene><object name="DialogCanvas"><Canvas/>
        <MainMenuObjectHolder activityIndicator="Busy"/><object name="Busy" hidden="true"/></object></scene>)");
    Restart();
    Go(2);
    Go(5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MansionYard")));
    EXPECT_EQ(GetSceneName(), "GasStation");
    // MansionYard has music of its own, "manor"; it must not start before the scene is known to
    // load.
    EXPECT_EQ(Music(), "village");
    // The failed move has to clear loadSceneInProgress, or this next one would be dropped like a
    // second request.
    Go(1);
    EXPECT_TRUE(IsMenu());

    App().MoveToLevel(5);
    // The indicator is up while the move runs and must be gone after the failure too, for the
    // player stays in the menu.
    EXPECT_TRUE(Find("Busy"));
    FinishMove();
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_FALSE(Find("Busy"));
}

TEST_F(NavigationTest, ASecondControllerGivesWayToTheFirst) {
    WriteScene("MainMenu", R"(<object name="Copy"><AppController/></object>)");
    Restart();
    const auto first = AppController::Instance;
    Go(1);
    // The copy arrives with the menu scene and is gone once the move is over, while Instance keeps
    // pointing to the first controller. Were both listening for loaded scenes, the next move would
    // count two played scenes.
    EXPECT_FALSE(Find("Copy"));
    Go(2);
    EXPECT_EQ(AppController::Instance, first);
    EXPECT_EQ(App().ScenesPlayedFromLastAD(), 1) << "the hook runs once";
}

TEST_F(NavigationTest, AControllerWithoutItsServicesSaysWhichIsMissing) {
    std::string application = ReadDiskFile(FENNOW_BUILD_DIR "/resources/Templates/Application.xml").value();
    for (const char* service : {"<ADsManager", "<TAGsManager"}) {
        const std::size_t tag = application.find(service);
        ASSERT_NE(tag, std::string::npos) << service;
        // Turns the element into an XML comment: "!--" goes in right behind its "<", and "-->"
        // behind the next "/>". The search for "/>" starts at the tag, so the element must close
        // itself and have no children.
        application.insert(tag + 1, "!--");
        application.insert(application.find("/>", tag) + 2, "-->");
    }
    files.Write("Templates/Application.xml", application);
    Restart();
    // The errors are taken once and kept, since taking them empties the list and two services are
    // looked for in it.
    const std::vector<std::string> errors = TakeErrors();
    for (const char* service : {"has no ADsManager", "has no TAGsManager"})
        EXPECT_THAT(errors, Contains(HasSubstr(service)));
}

TEST_F(NavigationTest, TheFinalStoryAndItsDialogComeOnce) {
    Saved().SetString("routeStep", routeEnded);
    Restart();
    Go(3);
    EXPECT_TRUE(IsLoadingScreen());
    EXPECT_EQ(Music(), "finalscript") << "not the music of the location that the story stands in for";

    // With the story marked as shown, the way to the menu first stops at the load screen for the
    // last dialog. Going on to LevelToLoad() ends in the menu, and from then on a move to 3
    // reaches Shop.
    Saved().SetInt("finalScriptShown", 1);
    Go(1);
    EXPECT_TRUE(Find("LastDialog"));
    EXPECT_TRUE(IsLoadingScreen());
    EXPECT_EQ(Music(), "menu");
    Go(App().LevelToLoad());
    EXPECT_TRUE(IsMenu());
    Go(3);
    EXPECT_EQ(GetSceneName(), "Shop");
}

TEST_F(NavigationTest, AFinalStoryLeftBeforeItsEndIsToldAgain) {
    Saved().SetString("routeStep", routeEnded);
    Saved().SetInt("finalScriptShown", 1);
    Restart();
    // finalScriptShown alone is not enough after a restart; isLastDialogShown must be saved as
    // well for Shop to open directly.
    Go(3);
    EXPECT_TRUE(IsLoadingScreen());

    Saved().SetInt("finalScriptShown", 1);
    Saved().SetInt("isLastDialogShown", 1);
    Restart();
    Go(3);
    EXPECT_EQ(GetSceneName(), "Shop") << "once seen to its end, the story is not told again";
}

TEST_F(NavigationTest, ALoadScreenBeforeALevelIsNotTheEndOfTheStory) {
    WriteLevel("Shop", R"(pre_script="Opening")");
    // Either setting alone brings up the load screen before Shop, but showLoadscreen is true just
    // for useLoadingScreen. Leaving for the menu from here must not be taken for the end of the
    // final story, which would save isLastDialogShown.
    for (bool* setting : {&GameSettings::useLoadingScreen, &GameSettings::showPrescriptBeforeScene}) {
        const Flipped loadScreen(*setting, true);
        Restart();
        Go(3);
        EXPECT_TRUE(IsLoadingScreen());
        EXPECT_EQ(App().showLoadscreen, GameSettings::useLoadingScreen);
        Go(1);
        EXPECT_TRUE(IsMenu());
        EXPECT_FALSE(Saved().HasKey("isLastDialogShown"));
    }
}

TEST_F(NavigationTest, SkipsTheMapAsLaunchStandAndLevelSay) {
    WriteLevel("Shop", R"(skip_map="yes")");
    Server().served = {{"skipMapOnLaunch", "true"}};
    Restart();
    EXPECT_TRUE(App().IsSkipMap()) << "a new player";
    Go(2);
    EXPECT_FALSE(App().IsSkipMap());
    // The flag overrules Shop's own skip_map for one arrival; the second visit below skips the map
    // again.
    App().forceLoadMap = true;
    Go(3);
    EXPECT_FALSE(App().IsSkipMap());
    Go(1);
    Go(3);
    EXPECT_TRUE(App().IsSkipMap());
    Restart();
    EXPECT_FALSE(App().IsSkipMap()) << "a returning player";
}

TEST_F(NavigationTest, TheZoomTutorialStaysUntilItHasBeenShown) {
    WriteScene("GasStation", R"(<object name="ZoomInfoPanel"/>)");
    Restart();
    Go(2);
    // Going to the scene one is already in loads it afresh, so this shows that a mere visit does
    // not remove the panel.
    Go(2);
    EXPECT_TRUE(Find("ZoomInfoPanel")) << "it never opened";
    Saved().SetInt("ZoomInfoWasShown", 1);
    Go(2);
    EXPECT_FALSE(Find("ZoomInfoPanel"));
}

TEST_F(NavigationTest, EventsReachTheCrashReportOnceAnalyticsIsReady) {
    Restart();
    LogEvent("TooEarly");
    // An event logged before this point is lost, not held back: the breadcrumbs are searched after
    // analytics is ready and still lack it.
    ASSERT_TRUE(WaitFor([] { return App().adsManager->firebaseIsInitialized.load(); }));
    Go(3);
    EXPECT_THAT(Report().breadcrumbs, Not(Contains(HasSubstr("TooEarly"))));
    // The level name carries the current route step, here "a", behind the location.
    EXPECT_THAT(Report().breadcrumbs, Contains("Log Event EventLevelStart with parameters:\n"
                                               "{LevelName, Shop #a}\n{LevelIndex, 3}\n{PassCount, 0}\n"));

    LogEvent("Settled");
    // The key still names the target of the last move, while the levelToLoad in GameStats is empty
    // again after the arrival.
    EXPECT_EQ(Report().keys.at("levelToLoad"), "Shop");
    EXPECT_THAT(Report().metadata.at("GameStats"),
                IsSupersetOf({Pair("currentSceneName", "Shop"), Pair("levelToLoad", "")}));
}

} // namespace
} // namespace fennow
