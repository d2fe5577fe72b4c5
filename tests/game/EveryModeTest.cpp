/*
 * Wins each shipped location once in its ordinary mode and then, if it is on the route and has an
 * end screen, once more in each of four other modes. The flags of the one-time panels are set
 * first and the game is restarted with them. A replay begins at the win screen that the win before
 * it left open, so the steps of a test can't be reordered.
 */
#include "core/AppController.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/game/ShippedData.h"
#include "tests/support/GameTest.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

namespace fennow {
namespace {

class EveryMode : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    EveryMode() {
        for (const char* key : {"ZoomInfoWasShown", "HintInfoPanelShown", "endscreenInfoPanelShown", "finalScriptShown",
                                "isLastDialogShown"})
            platform.preferences->SetInt(key, 1);
        Restart();
    }

    /// From the win screen, past its loot boxes, through the mode panel.
    void ReplayAs(const std::string& button) {
        // With half a second between turns, the mode panel gets about 30 seconds to appear. A
        // Replay button that is absent, or has no point to tap, is replaced by a tap near the
        // corner, which moves the loot boxes on.
        for (int turn = 0; !Find("ModePanel"); ++turn) {
            ASSERT_LT(turn, 60);
            const Ref<Object> replay = Find("Replay");
            Tap((replay ? PointOn(*replay) : std::nullopt).value_or(Vec2{5, 5}));
            Wait(0.5f);
        }
        Wait(0.5f);
        Tap(button);
        ASSERT_TRUE(bot::ReachLevel(*this));
    }
};

TEST_P(EveryMode, IsWon) {
    const std::string& location = GetParam();
    AppController& app = *AppController::Instance;
    const Route* point = app.GetFirstRouteByLocation(location);
    // A location off the route has no step to set. It is won once and gets no replays.
    if (point) app.SetCurrentStep(point->step);
    bot::Open(*this, location, GameType::FindObject);
    bot::Solve(*this);
    EXPECT_GT(HelpFunctions::GetStarsForLevel(location), 0);
    if (!point || !app.ShowEndscreen(location)) return;

    for (const auto& [button, mode] : {std::pair{"SilhouettesMode", GameType::FindObjectByImage},
                                       {"DifferencesMode", GameType::Difference},
                                       {"NightMode", GameType::DarkMode},
                                       {"PuzzleMode", GameType::Puzzle}}) {
        SCOPED_TRACE(button);
        ASSERT_NO_FATAL_FAILURE(ReplayAs(button));
        ASSERT_EQ(HelpFunctions::GetSceneName(), location);
        EXPECT_GE(bot::WinLevel(*this, 0), 3) << "moves";
        // Exactly 1, because each mode is won once here; a win booked under another mode would
        // show as 0.
        EXPECT_EQ(HelpFunctions::GetPassCountForLevel(location, mode), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, EveryMode, testing::ValuesIn(ShippedLocations()), NameOfCase);

} // namespace
} // namespace fennow
