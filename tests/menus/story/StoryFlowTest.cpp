/*
 * Drives the game through its stories, from the first start to the ending, and checks what the
 * player reads, which keys are saved and which scene comes next. The tests prepare saved values
 * and files before they start the game, then move on by taps, scene changes or steps of the route.
 * Watch and TimeToRead follow a story by sampling: both loop while the flag prescriptInProgress is
 * set and look at the texts below the LoadSceneAnimationController. A story must therefore be
 * running before the sampling begins.
 */
#include "core/helpers/ModeSwitches.h"
#include "engine/assets/TextStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "menus/MainMenuObjectHolder.h"
#include "menus/story/PremenuManager.h"
#include "menus/story/SetupLoadscreenSceneManager.h"
#include "tests/menus/story/StoryTest.h"

#include <algorithm>
#include <map>
#include <set>

namespace fennow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StoryFlowTest : public StoryTest {
protected:
    /// Sees the story that is playing to its end, and gives the number of texts that were fully shown.
    int Watch(bool tapping) {
        // The story may start a moment after the tap or scene change that calls for it, so the
        // beginning is waited for rather than expected at once.
        EXPECT_TRUE(WaitFor(StoryIsPlaying, 1));
        // Being a set, this counts a text once however many samples see it. Two cards with the
        // same words would also count as one.
        std::set<std::string> seen;
        // At most 400 samples, one second apart. A story that never ends then fails the
        // expectation after the loop and does not hang the test.
        for (int moment = 0; StoryIsPlaying() && moment < 400; ++moment) {
            Wait(1);
            // The story can end during the wait, so the flag is asked again before the
            // controller's texts are read.
            if (!StoryIsPlaying()) break;
            for (const auto& text : LoadSceneAnimationController::Instance->Owner()->GetAllBelow<Text>()) {
                if (text->color.a == 1) seen.insert(text->text);
                // A text fails if it does not fit its box, or if it is itself a key of the text
                // store, which means that the key was shown and not the words behind it.
                EXPECT_FALSE(text->Overflows() || Texts().Has(text->text)) << text->text;
            }
            // The tap follows the sampling, so a text is recorded before the tap can move the
            // story on.
            if (tapping) TapScreen();
        }
        EXPECT_FALSE(StoryIsPlaying());
        Step(3);
        return static_cast<int>(seen.size());
    }

    /// Seconds that each text of the story playing is fully shown, if nobody taps.
    std::map<std::string, float> TimeToRead() {
        // Half a second is added for each sample that finds a text fully opaque, so twelve samples
        // give 6 seconds. The result is no finer than one step, and a text that appears on two
        // cards gets the sum of both.
        std::map<std::string, float> shown;
        constexpr float step = 0.5f;
        for (int moment = 0; StoryIsPlaying() && moment < 1000; ++moment) {
            Wait(step);
            for (const auto& text : LoadSceneAnimationController::Instance->Owner()->GetAllBelow<Text>())
                if (text->color.a == 1 && !text->text.empty()) shown[text->text] += step;
        }
        return shown;
    }

    // MoveToLevel takes an index, so the scene is looked up by name first. To see the ending here,
    // call EndRoute before this.
    void OpenLoadScreen() {
        AppController::Instance->MoveToLevel(HelpFunctions::GetSceneIndex(loadScreenSceneName));
        WaitUntil(loadScreenSceneName);
    }

    void EndRoute() {
        // SetCurrentStep moves the route on and returns false when no step is left, so the empty
        // loop stops at the end of the route.
        while (AppController::Instance->SetCurrentStep()) {
        }
    }
};

/// The parameter says whether the player taps.
class ShippedStoryTest : public StoryFlowTest, public testing::WithParamInterface<bool> {};

// The fixture stores showPromo as "false". Deleting the key brings the start panel back, and the
// 25 seconds show that no story begins behind it until the player continues.
TEST_P(ShippedStoryTest, ANewPlayerSeesTheStartPanelThenEveryStoryOnTheWayToTheFirstSearch) {
    Saved().DeleteKey("showPromo");
    Restart();
    Wait(25);
    EXPECT_FALSE(StoryIsPlaying());
    Tap("ContinueButton");
    EXPECT_EQ(Watch(GetParam()), 5);

    Play("until MainMenu 1\nwait 1");
    EXPECT_FALSE(StoryIsPlaying());
    Tap("PlayButton");
    EXPECT_EQ(Watch(GetParam()), 1);
    EXPECT_EQ(Saved().GetInt("ShowOnMapPrescript_1"), 1);

    Play("open GasStation FindObject");
    // While the location's story plays, isPrescriptEnd is false; it must turn true once the story
    // is over.
    EXPECT_FALSE(HelpFunctions::isPrescriptEnd());
    EXPECT_EQ(Watch(GetParam()), 3);
    EXPECT_TRUE(HelpFunctions::isPrescriptEnd());

    // This start keeps the saved values. Escape leads from the start panel to a story of one text
    // where the first start had five, and the map, whose story was already seen, opens without
    // one.
    Play("restart\nwait 1\nkey Escape");
    EXPECT_EQ(Watch(GetParam()), 1);
    Play("until MainMenu 1\nwait 1\ntap MapButton\nwait 1");
    EXPECT_FALSE(StoryIsPlaying());
}

// Nothing taps after the story, so the ending has to mark itself as shown and open the menu by
// itself.
TEST_P(ShippedStoryTest, TheEndingLeadsToTheMenu) {
    Restart();
    EndRoute();
    OpenLoadScreen();
    EXPECT_EQ(Watch(GetParam()), 6);
    EXPECT_EQ(Saved().GetInt("finalScriptShown"), 1);
    WaitUntil("MainMenu", 1);
}

// Bool supplies false and true, so these tests run once untouched and once tapped. The expected
// counts are the same in both runs: a tap may shorten a card but must not skip its text.
INSTANTIATE_TEST_SUITE_P(UntouchedAndTapped, ShippedStoryTest, testing::Bool());

/// A slow reader: two words a second, after a few seconds for the picture that comes with the text.
float SlowReading(const std::string& text) {
    // Words are counted as spaces plus one: "a b c" has two spaces, so three words, and needs 5 +
    // 1.5 = 6.5 seconds.
    const auto words = std::ranges::count(text, ' ') + 1;
    return 5 + static_cast<float>(words) / 2;
}

TEST_F(StoryFlowTest, EveryCardOfTheStoryGivesASlowReaderTime) {
    Saved().DeleteKey("showPromo");
    Restart();
    Wait(25);
    Tap("ContinueButton");
    ASSERT_TRUE(WaitFor(StoryIsPlaying, 1));
    auto shown = TimeToRead();
    Play("until MainMenu 1\nwait 1");
    Tap("PlayButton");
    ASSERT_TRUE(WaitFor(StoryIsPlaying, 1));
    // merge keeps the entry already there when a text occurs in two stories, so times from
    // different stories are not added up.
    shown.merge(TimeToRead());
    Play("open GasStation FindObject");
    ASSERT_TRUE(WaitFor(StoryIsPlaying, 1));
    shown.merge(TimeToRead());
    EndRoute();
    OpenLoadScreen();
    ASSERT_TRUE(WaitFor(StoryIsPlaying, 1));
    shown.merge(TimeToRead());
    // The four stories have 5 + 1 + 3 + 6 texts. The sum is reached only if no two of them share
    // the same words.
    EXPECT_EQ(shown.size(), 15);
    for (const auto& [text, seconds] : shown) EXPECT_GE(seconds, SlowReading(text)) << text;
}

TEST_F(StoryFlowTest, EveryRouteStepHasAMapScriptWithItsText) {
    Restart();
    // The body runs before the route moves, so the step at which the game starts is checked too.
    do {
        const auto script = Assets().LoadText(SetupLoadscreenSceneManager::GetFilepathPrescriptInMap());
        ASSERT_TRUE(script) << AppController::Instance->CurrentStep();
        // The text key is taken from the last object of the script, so a script for the map needs
        // at least one object and must keep its text there.
        EXPECT_TRUE(Texts().Has(ParseXml(*script, "script").All("object").back().AttributeOr("text")));
    } while (AppController::Instance->SetCurrentStep());
}

TEST_F(StoryFlowTest, ABrokenScriptIsLoggedAndHoldsNothingUp) {
    // Three kinds of damage: a file that breaks off inside a tag, a script without objects, and a
    // position that is a word.
    for (const char* script : {"<script><object", "<script/>", R"(<script><object text="a" x="left"/></script>)"}) {
        SCOPED_TRACE(script);
        files.Write("Images/Story/Opening.xml", script);
        files.Write("Images/Map/FinalScript.xml", script);
        // DeleteAll also removes the fixture's showPromo, which has to be set again or the start
        // panel would stand before the story.
        Saved().DeleteAll();
        Saved().SetString("showPromo", "false");
        Play("restart\nopen GasStation FindObject");
        // Exactly one error is allowed for the opening. Taking it here leaves the list empty for
        // the check of the final script below.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("In: Images/Story/Opening error: ")));
        EXPECT_TRUE(HelpFunctions::isPrescriptEnd());
        EXPECT_FALSE(StoryIsPlaying() || Find("PresceneScriptCanvas"));

        EndRoute();
        OpenLoadScreen();
        WaitUntil("MainMenu", 1);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FinalScript")));
    }
}

TEST_F(StoryFlowTest, LeavingInMidStoryFreesTheKeysAndAReplayHasNoOpening) {
    Restart();
    // With the route one step on, GasStation opens without a story. At the start of the route the
    // same location plays one, as the walk of the new player shows.
    AppController::Instance->SetCurrentStep();
    ASSERT_TRUE(StoryIsPlaying());
    Play("open GasStation FindObject");
    EXPECT_FALSE(StoryIsPlaying());
    EXPECT_TRUE(HelpFunctions::isPrescriptEnd());
}

TEST_F(StoryFlowTest, TheLoadScreenNeverOpensItself) {
    // Both marks say that the ending has been seen. Watch still requires a story to play on the
    // load screen, and after it the menu must follow.
    Saved().SetInt("finalScriptShown", 1);
    Saved().SetInt("isLastDialogShown", 1);
    Restart();
    EndRoute();
    OpenLoadScreen();
    Watch(true);
    WaitUntil("MainMenu", 1);
}

TEST_F(StoryFlowTest, WithTheMapSkippedTheStartStoryOpensTheFirstLocation) {
    // This has to be saved before Tell, which restarts the game.
    Saved().SetString("skipMapOnLaunch", "true");
    Tell(R"(<object text="brief"/>)");
    WaitUntil("GasStation", 1);
    EXPECT_TRUE(Saved().HasKey("PayForLocationGasStation"));
}

TEST_F(StoryFlowTest, WithoutAStoryTheSplashLeavesAtALateTapOrByItself) {
    // The script has a size but no objects. The first tap comes too early and leaves the splash
    // standing; after 2.1 seconds a tap opens the location.
    Tell("");
    TapScreen();
    Wait(2.1f);
    EXPECT_EQ(Scenes().Active().name, "PreMenu");
    TapScreen();
    WaitUntil("GasStation", 1);

    Tell("");
    // Without a tap the splash is still there after 19.5 seconds and must be gone within about one
    // more.
    Wait(19.5f);
    EXPECT_EQ(Scenes().Active().name, "PreMenu");
    WaitUntil("GasStation", 1);
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("no elements")));
}

TEST_F(StoryFlowTest, ALoadingScreenPlaysItsScriptAndThenOpensTheLevel) {
    Restart();
    OpenLoadScreen();
    // With showLoadscreen set, the scene goes on to the level in levelToLoad, where the tests of
    // the ending arrive in the menu.
    AppController::Instance->showLoadscreen = true;
    AppController::Instance->levelToLoad = firstLocationSceneIndex;
    WaitUntil("LoadingPanel", 1);
    WaitUntil("GasStation", 5);
    WaitUntil("story_GasStation_arrival", 1);
}

TEST_F(StoryFlowTest, ThePlainLoadScreenShowsOneTextUntilATap) {
    files.Write("Scenes/LoadScreen.xml", R"(<scene><use template="Templates/Story/PlainLoadScreen"/></scene>)");
    Restart();
    OpenLoadScreen();
    EXPECT_THAT(Find<Text>("StoryText")->text, HasSubstr("The End"));
    // A tap right after opening does not count: 2.1 seconds later the scene still stands, and the
    // next tap leaves it.
    TapScreen();
    Wait(2.1f);
    EXPECT_EQ(Scenes().Active().name, "LoadScreen");
    TapScreen();
    WaitUntil("MainMenu", 1);
}

TEST_F(StoryFlowTest, ACinematicMapStoryHasBarsAndMayMoveAnObjectOfTheScene) {
    files.Write("Images/Map/RouteScripts/GasStation.xml", R"(<script width="1280" height="500" cinematic="yes">
        <object linkedMapName="Logo"><k dt="1" dx="40"/></object></script>)");
    Restart();
    AppController::Instance->MoveToLevel(menuSceneIndex);
    Play("until MainMenu\nwait 0.2");
    const Ref<Object> logo = Named("Logo");
    logo->Add<AnimatedItemController>();
    const float before = logo->Rect().Position().x;
    const auto story = MainMenuObjectHolder::InScene()->prescriptCanvas;
    story->Show();
    story->GetBelow<SetupLoadscreenSceneManager>()->SetupLoadscreen();
    Wait(0.5f);
    // The story is 500 high on a screen of 720, so (720 - 500) / 2 = 110 is left for the bar
    // above.
    EXPECT_NEAR(Named("BarAbove")->Rect().WorldBounds().height, 110, 1);
    EXPECT_TRUE(WaitFor([&] { return !story->IsShown(); }, 1.5f));
    // The script moves its linked object by dx, so Logo ends 40 to the right of where it stood and
    // stays there after the story has closed.
    EXPECT_FLOAT_EQ(logo->Rect().Position().x, before + 40);
}

TEST_F(StoryFlowTest, ASplashOnItsOwnOpensTheStartPanelAsOftenAsItIsTold) {
    files.Write("Scenes/PreMenu.xml", R"(<scene><use template="Templates/Application"/>
        <object name="Splash"><PremenuManager crossPromoPanel="Panel"/><object name="Panel" hidden="true"/></object>
        </scene>)");
    Saved().SetString("showPromo", "true");
    Saved().SetString("feature_OpensBetweenStartCrossPromo", "2");
    std::string panels;
    // With 2 starts between panels, the first and second start show none, the third does and the
    // fourth begins a new count. The count has to outlast a restart.
    for (int start = 0; start < 4; ++start) {
        Restart();
        panels += Find("Splash/Panel") ? "!" : ".";
    }
    EXPECT_EQ(panels, "..!.");
}

TEST_F(StoryFlowTest, TheSplashCanFadeFromItsBackdropToItsPicture) {
    Restart();
    // The fade is a coroutine that is started by hand here. At 1.5 seconds the backdrop is fully
    // gone while the logo is about halfway in, which catches the second part of the change in
    // progress.
    PremenuManager::Instance->Start(PremenuManager::Instance->MoveToCenter());
    Wait(1.5f);
    EXPECT_EQ(Find<Image>("Splash")->color.a, 0);
    EXPECT_NEAR(Find<Image>("Logo")->color.a, 0.5, 0.1);
}

} // namespace
} // namespace fennow
