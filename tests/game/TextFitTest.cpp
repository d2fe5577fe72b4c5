// Tours every screen and dialog; no text may be a raw key, cut off or too small to read, in any language.
//
// To look at the tour, set FENNOW_TOUR_SHOTS to a folder for its screenshots. FENNOW_TOUR_LANGUAGE ("german") and
// FENNOW_TOUR_SCREEN ("2400 1080 420": width, height and density; a dense screen is a touch screen) change what it
// shows.

#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "engine/assets/Resources.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "levelui/endscreen/PromptPanelManager.h"
#include "menus/packs/ConfirmDownloadAssetBundlesManager.h"
#include "services/RatePanelManager.h"
#include "tests/game/Proofreader.h"
#include "tests/levelui/LevelUiTest.h"

#include <sstream>

namespace fennow {
namespace {

// A variable that is set but empty counts as set, and replaces the usual value.
std::string Setting(const char* name, const char* usual) {
    const char* value = std::getenv(name);
    return value ? value : usual;
}

class TextFit : public LevelUiTest {
protected:
    // The language and the screen are set before the tests start the game. Russian is the usual
    // choice because the proofreader can tell untranslated words there by their Latin letters.
    TextFit() {
        Saved().SetString("choosenLanguage", Setting("FENNOW_TOUR_LANGUAGE", "russian"));
        UseScreen("1280 720 96");
    }

    // The body of a test mostly collects boxes; they are tried in the other languages here. This
    // needs the running game for the blank object, so it comes before the inherited TearDown.
    // Faults are reported together at the end, and one of them doesn't cut the tour short.
    void TearDown() override {
        const Ref<Object> blank = Named("AppController")->AddChild("Blank");
        blank->Rect().SetAnchors({0, 0}, {0, 0});
        reader.TryEveryLanguage(*blank);
        for (const std::string& fault : reader.faults) ADD_FAILURE() << fault;
        LevelUiTest::TearDown();
    }

    // FENNOW_TOUR_SCREEN wins over the argument. "2400 1080 420" gives a touch screen, as 420 is
    // above 200, and "1280 720 96" gives one with a mouse.
    void UseScreen(const char* usual) {
        Vec2 size;
        float density = 0;
        std::istringstream(Setting("FENNOW_TOUR_SCREEN", usual)) >> size.x >> size.y >> density;
        window = ScriptedWindow(size, density);
        touch = density > 200;
    }

    /// Lets the screen settle, and reads it.
    void Look(const std::string& name, float seconds = 0.7f) {
        // The wait comes first because inactive texts are skipped: what has not yet appeared would
        // be missed.
        Wait(seconds);
        reader.Read(Running().world.Roots());
        if (!shots.empty()) Shot(shots + "/" + name + ".png");
    }

    /// Looks at what the button opens, and closes it again.
    void Visit(const std::string& button, const std::string& name) {
        Tap(button);
        LookAndClose(name);
    }

    void LookAndClose(const std::string& name) {
        Look(name);
        PressKey(Key::Escape);
        // Gives the dialog time to close, so that the next tap doesn't land on it.
        Wait(0.6f);
    }

    /// A story's texts are all there from its start, so its further beats matter only to the screenshots.
    void LookAtStory(const std::string& name, int beats) {
        Look(name + "-1", 2.1f);
        // Without a folder for screenshots the story stays at its first beat, and the caller has
        // to pass it in either case.
        for (int beat = 2; beat <= beats && !shots.empty(); ++beat) {
            PressKey(Key::Space);
            Look(name + "-" + std::to_string(beat), 1.2f);
        }
    }

    // Opens the title for a player who stands at this step: 4 means that three locations are
    // marked as won with 3.6 stars. Each round asks for the current location again, so the route
    // has to move on at the end of the round, after the marks are written.
    void EnterTitle(int step) {
        Restart();
        for (int passed = 1; passed < step; ++passed) {
            const std::string location = App().GetLocationOnRoute(true);
            Prefs().SetInt("FindGame" + location, 1);
            Prefs().SetFloat("Stars_L" + location, 3.6f);
            App().SetCurrentStep();
        }
        App().MoveToLevel(menuSceneIndex);
        WaitUntil(menuSceneName);
    }

    // Reaches the preferences through the platform, which also works before the game has started.
    Preferences& Saved() { return *platform.preferences; }

    const std::string shots = Setting("FENNOW_TOUR_SHOTS", "");
    Proofreader reader;
};

TEST_F(TextFit, TheStartAndTheEnd) {
    Restart();
    Look("start-panel", 1.5f);
    Tap("ContinueButton");
    LookAtStory("story-start", 5);

    // The consent is made necessary and forgotten before the restart, since the dialog comes up
    // during the start.
    As<OfflineConsent>(platform.consent).neededEverywhere = true;
    platform.consent->Reset();
    Restart();
    WaitUntil("ConsentDialog");
    LookAndClose("start-consent");

    // Jumping past the route's end and loading the first scene brings the final story without
    // playing the levels.
    App().SetCurrentStep(routeEnded);
    Scenes().Load("LoadScreen");
    WaitUntil("LoadScreen");
    LookAtStory("story-final", 6);
    PassStory();
    Look("story-offer", 1.5f);
}

TEST_F(TextFit, TheTitleAndItsDialogs) {
    Saved().SetInt("location_Attic_unlocked", 1);
    EnterTitle(4);
    Look("menu-title");
    Tap("OptionsButton");
    Look("menu-options");
    Visit("ResetButton", "menu-reset");
    // Visit has closed the reset dialog with its own Escape; this second one is for the options
    // beneath it.
    Play("key escape\nwait 0.6");
    Visit("AboutButton", "menu-about");
    Visit("ExitButton", "menu-exit");
    Visit("StandsButton", "menu-stands");
    Tap("GalleryButton");
    Wait(1);
    LookAndClose("menu-gallery");

    // These dialogs are made straight from their templates, so the conditions under which the game
    // offers them need not be met.
    for (const char* name : {"RateDialog", "Promo/OfferDialog", "Promo/InstantHintOffer", "Packs/DownloadDialog"}) {
        const Ref<Object> dialog = MakeDialog(Assets().LoadTemplate(std::string("Templates/") + name), "Sample");
        const std::string shot = "alert-" + std::filesystem::path(name).filename().string();
        // The rating's texts are set as it opens, and the download has two faces.
        if (const auto rating = dialog->GetBelow<RatePanelManager>())
            rating->OpenRateDialog();
        else
            KeyInputManager::Instance->ActivateDialog(dialog);
        // The waiting face is read inside this block and the question by the common Look after it,
        // so the order of the two calls to AskForConsent matters.
        if (const auto download = dialog->GetBelow<ConfirmDownloadAssetBundlesManager>()) {
            download->AskForConsent(false);
            download->SetProgress(12.5f, 40, 1, 3);
            Look(shot + "-wait");
            download->AskForConsent(true);
        }
        Look(shot);
        // The dialog is taken out of the active ones before it is destroyed, so that the next one
        // starts from a clear state.
        KeyInputManager::Instance->ClearActiveDialogs();
        dialog->DestroyNow();
    }
    const std::pair<const char*, const char*> alerts[] = {
        {"level_locked", ""},
        {"Error", "No Internet connection!"},
        {"Error", "Failed to load level. Please close and reopen the application."}};
    // The shots are numbered because two of the alerts share a title.
    for (int count = 0; const auto& [title, message] : alerts) {
        App().DisplayDialog(title, message);
        LookAndClose("alert-" + std::to_string(++count));
    }
}

TEST_F(TextFit, TheMapAndItsPanels) {
    // Eleven locations are won by now, so the map has played places as well as the current,
    // unplayed one.
    EnterTitle(12);
    Wait(0.2f);
    Tap("MapButton");
    LookAtStory("map-story", 1);
    PassStory();
    Look("map");
    Play("tap BelowStairs\nwait 1");
    LookAndClose("map-cluster");
    Tap("PlayButton");
    Look("map-modes");
    Visit("NightMode", "map-modes-unplayed");
    // The mode panel moves from the unplayed location to one that EnterTitle has marked as won, to
    // show the modes in their other state.
    Tap("PreviousLocation");
    Wait(0.3f);
    for (const char* mode : {"SilhouettesMode", "DifferencesMode", "NightMode", "PuzzleMode"}) {
        Tap(mode);
        Look("map-modes-played", 0.3f);
    }
    Play("key escape\nwait 0.6\ntap CarouselButton");
    Look("map-carousel", 1.5f);
}

struct Shape {
    const char* name;
    const char* screen;
};

/// A level's interface is laid out anew for each kind of screen.
class LevelTextFit : public TextFit, public testing::WithParamInterface<Shape> {
protected:
    // The inherited constructor has already set the desktop screen; this replaces it before the
    // game starts. If FENNOW_TOUR_SCREEN is set, all shapes run on that one screen.
    LevelTextFit() { UseScreen(GetParam().screen); }
};

TEST_P(LevelTextFit, TheFirstLevel) {
    // With these flags gone, the level and its win screen teach the player again, and the panels
    // awaited below depend on that.
    for (const char* key : {"ZoomInfoWasShown", "HintInfoPanelShown", "endscreenInfoPanelShown"})
        Saved().DeleteKey(key);
    Restart();
    Step(2);
    bot::Open(*this, "GasStation", GameType::FindObject);
    LookAtStory("first-story", 2);
    PassStory();
    WaitUntil("ZoomClose");
    Look("first-zoom");
    WaitUntil("PhotoHintInfoTab");
    Look("first-scope");
    Tap("Scope");
    Look("first-choose", 1.2f);
    Tap(GameLogicFind::Instance->TaskPanel()->GetWordByIndex(0)->Rect().WorldBounds().Center());
    Look("first-picture");
    WaitUntil("HintInfoTab");
    Look("first-lamp");
    Tap("HintButton");
    Wait(0.5f);
    bot::FindListedItem(*this);
    Look("first-found", 1.5f);

    Win();
    // The bubbles come one after another in this order, and a tap in the corner calls the next. A
    // changed order in the game makes the wait fail.
    for (const char* bubble :
         {"ScoreInfo", "ReplayInfo", "NextInfo", "InfoInfo", "FirstAchievementInfo", "SecondAchievementInfo"}) {
        WaitUntil(bubble);
        Look(std::string("win-") + bubble);
        TapCorner();
    }
    Wait(1);
    Tap("GasStation_FirstPass");
    WaitUntil("Award1");
    Look("win-box", 1.6f);
}

TEST_P(LevelTextFit, EveryMode) {
    Enter("Kitchen");
    Look("level-pairs");
    Tap("MenuButton");
    Look("level-pause");
    Tap("MenuButton");
    Look("level-drawer", 1);
    for (const GameType mode :
         {GameType::FindObjectByImage, GameType::Difference, GameType::Puzzle, GameType::DarkMode}) {
        Reenter("Study", mode);
        Look("level-" + std::string(EnumName(mode)), 0.3f);
    }
    // The penalty is shown by hand instead of being earned by wrong taps. It is hidden until then,
    // so the search has to include hidden objects.
    Named("GuiPanel")->FindBelow("BlackScreen", Hidden::Include)->Show();
    Look("level-penalty");
    Reenter("MansionGate");
    Look("level-bridge", 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelTextFit,
                         testing::Values(Shape{"Desktop", "1280 720 96"}, Shape{"Phone", "2400 1080 420"},
                                         Shape{"Tablet", "2048 1536 264"}),
                         [](const auto& shape) { return shape.param.name; });

// ClockTower is the last location of the route, and its box has to reveal a second award.
TEST_F(TextFit, TheBoxWithTheBonusLevel) {
    Enter("ClockTower");
    Win();
    Wait(3);
    TapCorner();
    WaitUntil("Award2");
    Look("prize-bonus", 1.6f);
}

TEST_F(TextFit, TheWinScreensOffersAndRewards) {
    Saved().DeleteKey("PlayerRatedGame");
    Serve("varRequiredPreviousStars", "1:5");
    Enter("Library");
    Win();
    Look("prize-waiting", 3);
    TapCorner();
    WaitUntil("Award1");
    Look("prize-box", 1.6f);
    OpenLootboxes();

    const auto prompt = Find<PromptPanelManager>("PromptPanel");
    std::set<std::string> seen;
    // The panel is set up anew after each of twelve rounds, and a wording is looked at the first
    // time it turns up. The set is shared by all calls, so the fifth different offer becomes
    // prize-offer-5 whichever call finds it.
    const auto lookAtOffers = [&] {
        for (int setup = 0; setup < 12; ++setup, prompt->SetupPromptPanel())
            if (seen.insert(prompt->Owner()->GetBelow<Text>()->text).second)
                Look("prize-offer-" + std::to_string(seen.size()), 0.1f);
    };
    lookAtOffers();
    // The modes are marked as played one by one and never unmarked, so the offers are tried with
    // none, one, two, three and four of them played.
    for (const char* mode : {"FindObjectByImage", "Difference", "DarkMode", "Puzzle"}) {
        Prefs().SetInt(std::string("Library_mode") + mode, 1);
        lookAtOffers();
    }
}

} // namespace
} // namespace fennow
