// The whole game, played by pointer and keys alone.

#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "menus/MainMenuObjectHolder.h"
#include "tests/support/GameTest.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

namespace fennow {
namespace {

using HelpFunctions::GetPassCountForLevel;
using HelpFunctions::GetSceneName;
using HelpFunctions::GetStarsForLevel;
using HelpFunctions::IsMenu;

class WholeGame : public GameTest {
protected:
    // The tests use the game's instances from their first line, so the game has to be running by
    // then.
    WholeGame() { Restart(); }

    static AppController& App() { return *AppController::Instance; }
    static bool IsOpen(const std::string& name) {
        const Ref<Object> dialog = KeyInputManager::Instance->currentActiveDialog;
        return dialog && dialog->Name() == name;
    }

    void TapCorner() { Tap(Vec2{5, Screen().Size().y - 5}); }

    /// Taps through the win screen's teaching and its loot boxes.
    void CollectRewards() {
        WaitUntil("EndScreen");
        // Ends when the win screen itself is the active dialog and no box waits to be revealed.
        // Anything else on top gets a tap each second, and the time limit turns an endless loop
        // into a failure.
        for (Wait(1); !IsOpen("EndScreen") || Find("RevealPrompt"); Wait(1)) {
            ASSERT_LT(Now(), 3600);
            TapCorner();
        }
    }
};

// Plays from an empty save until no level is left to pass, and compares the places won with the
// route. After that come the ending, the bonus puzzle and a level that must still be open.
TEST_F(WholeGame, TheRouteLeadsFromAnEmptySaveToTheEndingAndTheBonus) {
    std::vector<std::string> visited;
    while (const std::optional<bot::Passage> won = bot::PassNextLevel(*this)) {
        visited.push_back(won->location);
        // A location may come up again while the stars don't yet suffice, but a fourth win of the
        // same one fails.
        ASSERT_LE(std::ranges::count(visited, won->location), 3) << "the stars of " << won->location;
        // Restarting once in the middle of the route shows that the game goes on from its save.
        if (won->location != "Library") continue;
        CollectRewards();
        Restart();
    }
    // Only neighbours are merged: A, A, B becomes A, B. A return to an earlier place, as in A, B,
    // A, remains and fails the comparison.
    visited.erase(std::unique(visited.begin(), visited.end()), visited.end());
    std::vector<std::string> route;
    for (const Route& point : App().route) route.push_back(point.location);
    EXPECT_EQ(visited, route);

    EXPECT_EQ(GetSceneName(), loadScreenSceneName);
    WaitUntil("LastDialog");
    Wait(1);
    Tap(PointOn(*Named("LastDialog")->FindBelow("CloseButton")).value());
    WaitUntil(menuSceneName);
    bot::ReachMap(*this);

    Play("tap HomeButton\nwait 1\ntap PlayPuzzleButton\nuntil Attic");
    ASSERT_TRUE(GameLogicPuzzle::Instance);
    bot::Solve(*this);
    bot::ReachMap(*this);
    EXPECT_EQ(GetPassCountForLevel("Attic"), 1);
    EXPECT_TRUE(bot::ReachLevel(*this)) << "the places stay open after the story";
}

TEST_F(WholeGame, TheEndingStillComesToAPlayerWhoLeftTheLastWinScreenForTheMap) {
    // One star everywhere and the last step make the next win the final one, without playing the
    // route.
    for (const Route& point : App().route) Prefs().SetFloat("Stars_L" + point.location, 1);
    App().SetCurrentStep(App().route.back().step);
    ASSERT_EQ(bot::PassNextLevel(*this).value().location, "ClockTower");
    // Going to the map skips the button that leads to the ending. After the restart no level can
    // be reached, because the ending comes in its place.
    bot::ReachMap(*this);
    Restart();
    EXPECT_FALSE(bot::ReachLevel(*this));
}

// Wins the first location twice, with a pause, a penalty and a hint in the second round, and then
// checks that stars and passes outlast a restart.
TEST_F(WholeGame, TheMainRoadKeepsWhatWasEarned) {
    Prefs().SetInt("HintInfoPanelShown", 1);
    ASSERT_TRUE(bot::ReachLevel(*this));
    bot::Solve(*this);
    CollectRewards();
    const float firstStars = GetStarsForLevel("GasStation");

    Play("tap Replay\nuntil ModePanel\nwait 1\ntap PlayModeButton\nwait 1");
    const Ref<GameLogicFind> mode = GameLogicFind::Instance;
    ASSERT_FALSE(Find("EndScreen"));

    Play("tap MenuButton\nwait 1");
    const float pausedAt = mode->timeSpend;
    Wait(2);
    // The times must be equal, not just close: a pause stops the clock completely.
    EXPECT_EQ(mode->timeSpend, pausedAt);
    Play("tap Resume\nwait 1");

    // Enough misses in a row bring the penalty screen. The loop stops at the first sight of it,
    // and it then has to leave by itself.
    for (int miss = 0; miss < 8 && !Find("BlackScreen"); ++miss) TapCorner();
    ASSERT_TRUE(Find("BlackScreen"));
    ASSERT_TRUE(WaitFor([] { return !Find("BlackScreen"); }));

    Play("tap HintButton\nwait 1.5");
    // The hint marks one of the items still to be found with a lasso. Tapping that item must score
    // like any other find.
    const auto circled = std::ranges::find_if(
        mode->activeItems, [](const Ref<Object>& item) { return static_cast<bool>(item->Get<PickItem>()->lassoGO); });
    ASSERT_NE(circled, mode->activeItems.end());
    Tap(PointOn(**circled).value());
    Wait(0.5f);
    EXPECT_GT(App().ScoreValue(), 0);

    bot::Solve(*this);
    CollectRewards();
    const float stars = GetStarsForLevel("GasStation");
    // The second win must add to the stars of the first.
    EXPECT_GT(stars, firstStars);
    EXPECT_EQ(Prefs().GetInt("CollectiblesCount_GasStation"), 2);
    Play("tap Next\nuntil MainMenu");
    ASSERT_EQ(bot::PassNextLevel(*this).value().location, "VillageShop");
    CollectRewards();
    // The restart at the end makes the checks below read what was saved, not what was still in
    // memory.
    Play("tap ToMap\nuntil MainMenu\nrestart");

    bot::ReachMap(*this);
    EXPECT_EQ(GetStarsForLevel("GasStation"), stars);
    EXPECT_EQ(GetPassCountForLevel("GasStation"), 2);
    EXPECT_EQ(App().GetLocationOnRoute(true), "MansionGate");
    Play("tap VillageShopButton\nuntil ModePanel");
}

TEST_F(WholeGame, TwentyDeletesLeaveTheSaveAsAFreshGameLeavesItAfterTheSamePlay) {
    // A fresh game to its first win, and what its start wrote before the first level.
    ASSERT_TRUE(bot::ReachLevel(*this));
    // Taken before the first win, to tell later which keys come from the start of the game and
    // which from play.
    const PreferenceValues started = Prefs().All();
    bot::WinLevel(*this, 0);
    bot::ReachMap(*this);
    const PreferenceValues fresh = Prefs().All();

    // Jumps to the last location, wins it and stops while the final story is running, so the
    // presses that follow fall into the story.
    const auto toTheEnd = [this] {
        for (const Route& point : App().route) Prefs().SetFloat("Stars_L" + point.location, 1);
        App().SetCurrentStep(App().route.back().step);
        ASSERT_EQ(bot::PassNextLevel(*this).value().location, "ClockTower");
        CollectRewards();
        Play("tap Next\nuntil " + std::string(loadScreenSceneName) + "\nwait 2");
        ASSERT_TRUE(App().prescriptInProgress);
    };
    const struct {
        const char* where;
        std::function<void()> goThere;
        int pressesBefore = 0;
        /// The map shows the fresh save in place; elsewhere the game goes where the splash leads, to the title.
        bool toTheTitle = true;
    } cases[] = {{"in a level",
                  [this] {
                      for (int pass = 0; pass < 3; ++pass) ASSERT_TRUE(bot::PassNextLevel(*this));
                      ASSERT_TRUE(bot::ReachLevel(*this));
                      // The three passes take the first three locations of the route, so the
                      // fourth is the one entered here.
                      ASSERT_EQ(GetSceneName(), "MansionYard");
                  }},
                 {"on the win screen", [this] { ASSERT_TRUE(bot::PassNextLevel(*this)); }},
                 {"on the map",
                  [this] {
                      ASSERT_TRUE(bot::PassNextLevel(*this));
                      bot::ReachMap(*this);
                  },
                  0, false},
                 {"while the next location loads",
                  [this] {
                      ASSERT_TRUE(bot::PassNextLevel(*this));
                      bot::ReachMap(*this);
                      Play("tap PlayButton\nuntil ModePanel\nwait 1\ntap PlayModeButton");
                      // The load is brief, so 19 of the 20 presses are made before the journey and
                      // one is left for this moment. The count therefore has to last through the
                      // play in between.
                      ASSERT_TRUE(App().loadSceneInProgress);
                  },
                  19},
                 {"in the final story", toTheEnd}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.where);
        // Each case begins with an empty save, so nothing is carried over from the one before.
        Prefs().DeleteAll();
        Restart();
        for (int press = 0; press < each.pressesBefore; ++press) PressKey(Key::Delete);
        each.goThere();
        for (int press = each.pressesBefore; press < 20; ++press) PressKey(Key::Delete);
        if (each.toTheTitle) {
            // The wipe has to lead to the title within the time given, and the load must be over
            // before the menu is examined.
            ASSERT_TRUE(WaitFor([] { return IsMenu() && !App().loadSceneInProgress; }, 10));
            EXPECT_TRUE(MainMenuObjectHolder::InScene()->menuPanel->IsShown());
        }
        const std::optional<bot::Passage> won = bot::PassNextLevel(*this);
        EXPECT_EQ(won ? won->location : "", "GasStation") << "the game goes on as at a first start";
        bot::ReachMap(*this);
        // A key may be missing if the start of the game wrote it, as a wipe doesn't repeat all of
        // a start. A key that came from play must be there, and a key that is present must hold
        // the same value.
        for (const auto& [key, value] : fresh) {
            if (!Prefs().HasKey(key))
                EXPECT_TRUE(started.contains(key)) << key << " is missing after the wipe";
            else
                EXPECT_TRUE(Prefs().All().at(key) == value) << key << " differs after the wipe";
        }
        // The other direction: a key unknown to a fresh game has survived the wipe.
        for (const auto& [key, value] : Prefs().All()) EXPECT_TRUE(fresh.contains(key)) << key << " is left over";
    }
}

} // namespace
} // namespace fennow
