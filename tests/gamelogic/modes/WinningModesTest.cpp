/*
 * Wins a set of shipped levels in several modes, on three screen sizes, by mouse or touch: once by
 * the bot's moves, once with the help of the hints alone. Each visit restarts the game and applies
 * its own settings before the level is entered.
 */
#include "gamelogic/items/PickItem.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "levelui/endscreen/EndGame.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

namespace fennow {
namespace {

struct Visit {
    const char* name;
    const char* location;
    GameType mode;
    Vec2 screen;
    bool touch;
};

// The suite names each test after this text, through PrintToStringParamName, so a name must be
// unique and made of letters, digits or underscores.
void PrintTo(const Visit& visit, std::ostream* out) {
    *out << visit.name;
}

constexpr Vec2 desk{1280, 720};
constexpr Vec2 tablet{1024, 768};
constexpr Vec2 phone{2400, 1080};

const std::array visits{
    Visit{"Differences", "Study", GameType::Difference, desk, false},
    Visit{"DifferencesOnTablet", "Kitchen", GameType::Difference, tablet, true},
    Visit{"DifferencesOnPhone", "Library", GameType::Difference, phone, true},
    Visit{"SwapByMouse", "Study", GameType::Puzzle, desk, false},
    Visit{"SwapByTouch", "Study", GameType::Puzzle, phone, true},
    Visit{"TurnByMouse", "Kitchen", GameType::Puzzle, tablet, false},
    Visit{"TurnByTouch", "Kitchen", GameType::Puzzle, phone, true},
    Visit{"SwapAndTurnByMouse", "Library", GameType::Puzzle, desk, false},
    Visit{"SwapAndTurnByTouch", "Library", GameType::Puzzle, tablet, true},
    Visit{"PanoramaList", "MansionYard", GameType::FindObject, tablet, true},
    Visit{"PanoramaSilhouettes", "MansionYard", GameType::FindObjectByImage, desk, false},
    Visit{"PanoramaNight", "MansionYard", GameType::DarkMode, phone, true},
    Visit{"PanoramaDifferences", "MansionYard", GameType::Difference, desk, false},
    Visit{"PanoramaPuzzle", "MansionYard", GameType::Puzzle, desk, false},
};

class WinningModes : public ScriptedLevelTest, public testing::WithParamInterface<Visit> {
protected:
    void SetUp() override {
        // The kind of input and the preference are set before the restart, so that the game starts
        // with them in place.
        touch = GetParam().touch;
        platform.preferences->SetInt("PlayerRatedGame", 1);
        Restart();
        Resize(GetParam().screen);
        Prefs().SetInt(std::string("FindGame") + GetParam().location, 5);
        Reenter(GetParam().location, GetParam().mode);
    }

    static bool IsWon() { return Find<EndGame>("GameController")->levelEnded; }

    /// Without scrolling: the hint has to bring it into view.
    void TapWhatIsCircled() {
        // The first circled item is tapped and the rest are left alone. With nothing circled no
        // tap is made and the test goes on, as it must when a hint moves a puzzle piece instead.
        for (const Ref<Object>& item : FindAllByTag("Items")) {
            const Ref<Object> lasso = item->Get<PickItem>()->lassoGO;
            if (!lasso) continue;
            const std::optional<Vec2> point = PointOn(*item);
            ASSERT_TRUE(point) << item->Path();
            EXPECT_TRUE(lasso->Rect().WorldBounds().Contains(*point)) << item->Path();
            return Tap(*point);
        }
    }
};

TEST_P(WinningModes, ByTapsAndDrags) {
    bot::Solve(*this);
    EXPECT_TRUE(IsWon());
}

TEST_P(WinningModes, ByHintsAlone) {
    constexpr int mostHints = 60;
    // A failed assertion in TapWhatIsCircled leaves only that function, so HasFailure is what
    // stops the loop; mostHints ends it when the hints never lead to a win.
    for (int hint = 0; hint < mostHints && !IsWon() && !HasFailure(); ++hint) {
        while (bot::ClearTheWay(*this)) Wait(1);
        const std::optional<Vec2> button = PointOn(*Named("HintButton"));
        // A puzzle that is already finished gets no further hint while its win is still to be
        // reported.
        if (button && !(GameLogicPuzzle::Instance && GameLogicPuzzle::Instance->endGame)) Tap(*button);
        Wait(1.2f);
        TapWhatIsCircled();
        WaitFor(IsWon, 3);
    }
    EXPECT_TRUE(IsWon());
}

INSTANTIATE_TEST_SUITE_P(Shipped, WinningModes, testing::ValuesIn(visits), testing::PrintToStringParamName());

} // namespace
} // namespace fennow
