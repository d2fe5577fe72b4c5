/*
 * Plays puzzle boards through drags, taps, hints and rules and compares where the pieces lie with
 * what the board records about them. Pieces are found by their numbers, which start at 1, and a
 * level has to be entered before the helpers can reach the board. Some tests write their own
 * scene, stand or rules first, since these shape the level that is then opened.
 */
#include "core/helpers/Results.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"
#include "levelui/endscreen/EndGame.h"
#include "levelui/hint/PuzzleHint.h"
#include "tests/gamelogic/rules/ScriptedLevelTest.h"

#include <fmt/format.h>

#include <set>

namespace fennow {
namespace {

class Puzzle : public ScriptedLevelTest {
protected:
    Puzzle() { platform.preferences->SetInt("PlayerRatedGame", 1); }

    /// The study as a location that is always a puzzle, with further fields for its board.
    void WriteScene(const std::string& fields) {
        // The text goes into the GameLogicPuzzle tag as it is, so it has to be made of complete
        // attributes.
        files.Write("Scenes/Study.xml", R"(<scene><use template="Templates/Locations/Study"><in path="GameController">
            <GameLogicController alwaysPuzzle="true"/><GameLogicPuzzle )" +
                                            fields + "/></in></use></scene>");
    }

    static GameLogicPuzzle& Board() { return *GameLogicPuzzle::Instance; }
    static PuzzlePick& Piece(int number) { return *Find<PuzzlePick>(std::to_string(number)); }
    static Vec2 Place(int number) { return Piece(number).Rect().Position(); }
    static bool IsWon() { return Find<EndGame>("GameController")->levelEnded; }

    static void ExpectTrueRecords() {
        for (int number = 1; number <= std::ssize(Board().allActiveItems); ++number) {
            // The record of piece n is at index n - 1 and has to be 1 exactly when the piece is
            // home. The inner loop compares each pair once, so no two pieces may share a place.
            EXPECT_EQ(Board().puzzlesWithCorrectPosition.at(number - 1) == 1, Piece(number).IsHome()) << number;
            for (int other = 1; other < number; ++other) EXPECT_NE(Place(number), Place(other));
        }
    }
};

TEST(PuzzleGrid, LeavesLeastOfTheAreaOver) {
    struct Case {
        Vec2 region;
        int pieces, columns, rows;
        float side;
    };
    // A square is as large as the tighter side allows: 2048 by 768 shrinks to 1638.4 by 614.4,
    // where 8 by 3 gives 204.8 both ways, while 6 by 4 would give only 153.6. For 25 pieces the
    // expected answer is no grid, with side, columns and rows all 0.
    for (const Case& grid : {Case{{2048, 768}, 24, 8, 3, 204.8f}, Case{{1600, 1200}, 24, 6, 4, 213.33f},
                             Case{{1024, 768}, 24, 6, 4, 136.53f}, Case{{1024, 768}, 25, 0, 0, 0}}) {
        GameLogicPuzzle board;
        const Vec2 area = grid.region * 0.8f;
        EXPECT_NEAR(board.CalculateSquareSideLength(area.x, area.y, grid.pieces), grid.side, 0.01f);
        EXPECT_EQ(std::pair(board.columnCount, board.rowCount), std::pair(grid.columns, grid.rows));
    }
}

TEST_F(Puzzle, EachPassCutsItsOwnPartOfTheLevel) {
    Restart();
    // One pass in this mode is already recorded, so the board is cut from the second rectangle, at
    // index 1.
    Prefs().SetInt("Study_modePuzzle", 1);
    Reenter("Study", GameType::Puzzle);
    const Bounds rect = Board().rects.at(1);
    const Pixels& picture = Board().currentAutoPuzzle->Get<Image>()->sprite->texture->Read();
    const SpritePtr background = Find<Image>("BackgroundArt")->sprite;
    const Pixels room = background->texture->Read().Cropped(rect);
    ASSERT_EQ(picture.Width(), room.Width());

    // Only the objects in the room set the two apart.
    int alike = 0;
    // The hundred points run diagonally from 0, 0 to 1980, 1089, and only their red channel is
    // compared. More than 75 have to agree, which leaves some for the objects.
    for (int step = 0; step < 100; ++step)
        alike += std::abs(picture.At(step * 20, step * 11).r - room.At(step * 20, step * 11).r) < 0.03f;
    EXPECT_GT(alike, 75);
    EXPECT_THAT(FindAllByTag("Items"), testing::IsEmpty());
}

TEST_F(Puzzle, TheBoardStaysInViewOnAnotherScreen) {
    Enter("Study", GameType::Puzzle);
    for (const Vec2 screen : {Vec2{2400, 800}, Vec2{800, 800}}) {
        Resize(screen);
        Step(2);
        const Bounds view = Named("LevelPanel")->Rect().WorldBounds();
        const Bounds plate = Board().puzzleBack->Rect().WorldBounds();
        EXPECT_TRUE(view.Contains(plate.Min()) && view.Contains(plate.Max()));
    }
    bot::Solve(*this);
}

TEST_F(Puzzle, ADropSwapsWithARestingPieceAndOtherwiseGoesBack) {
    Enter("Study", GameType::Puzzle);
    const Vec2 first = Place(1), second = Place(2);
    Drag(Centre("1"), Centre("2"));
    Wait(1);
    EXPECT_EQ(std::pair(Place(1), Place(2)), std::pair(second, first));

    Drag(Centre("1"), {20, 400});
    Wait(1);
    EXPECT_EQ(Place(1), second);

    // The first piece is held over the second, which sets off just before the release. A piece on
    // the move takes no part in a swap, so the held one goes back to where it was lifted.
    Press(Centre("1"));
    MoveTo(Centre("2"));
    Step();
    Piece(2).MoveToPosition(first);
    Release(Centre("2"));
    Wait(1);
    EXPECT_EQ(Place(1), second);
    ExpectTrueRecords();
}

// A hint may pick a piece on its way. The piece on its home must then go where that one is bound, not to the spot
// between two places where it happens to be.
TEST_F(Puzzle, AHintDuringASwapLeavesEveryPieceOnAPlace) {
    Enter("Study", GameType::Puzzle);
    Wait(1);
    const auto setAt = [](int number, Vec2 place) {
        Piece(number).Rect().SetPosition(place);
        Piece(number).CheckPosition();
    };
    const auto home = [](int number) { return Piece(number).startPosition; };
    for (int round = 0; round < 3; ++round) {
        for (int number = 1; number <= std::ssize(Board().allActiveItems); ++number) setAt(number, home(number));
        // Round 0 uses pieces 1, 2 and 3: 1 rests on the home of 3, while 3 travels from the home
        // of 1 to that of 2, and 2 travels from its own home to that of 1. The next rounds take 4
        // to 6 and 7 to 9, so the board needs at least nine pieces.
        const int squatter = 3 * round + 1, partner = squatter + 1, mover = squatter + 2;
        setAt(mover, home(squatter));
        setAt(squatter, home(mover));
        Piece(mover).MoveToPosition(home(partner));
        Piece(partner).MoveToPosition(home(squatter));
        ASSERT_TRUE(GivePuzzleHint(Board(), Board()));
        Wait(1);

        std::set<std::pair<float, float>> places, homes;
        for (int number = 1; number <= std::ssize(Board().allActiveItems); ++number) {
            places.emplace(Place(number).x, Place(number).y);
            homes.emplace(home(number).x, home(number).y);
        }
        // The sets are equal only if every home holds a piece that lies exactly on it; two pieces
        // on one place or one left between places would show up.
        EXPECT_EQ(places, homes) << "round " << round;
    }
    bot::Solve(*this);
    EXPECT_TRUE(IsWon());
}

TEST_F(Puzzle, OfTwoPiecesOnOneSpotOneGoesToTheFreePlace) {
    Enter("Study", GameType::Puzzle);
    const Vec2 first = Place(1);
    // This move is no swap, so two pieces meet on one spot. The test does not say which of them
    // has to leave, only that the place left free is filled again.
    Piece(1).MoveToPosition(Piece(2).startPosition);
    Wait(1);
    EXPECT_TRUE(std::ranges::any_of(Board().allActiveItems,
                                    [first](const Ref<Object>& piece) { return piece->Rect().Position() == first; }));
    ExpectTrueRecords();
}

TEST_F(Puzzle, ATapTurnsOneStepOfTheFormAndADragLiftsNothing) {
    WriteScene(R"(isSwapable="false" currentForm="triangle")");
    Enter("Study");
    const Vec2 place = Place(9);
    const float angle = Piece(9).Rect().Rotation();
    EXPECT_THAT(angle, testing::AnyOf(120, 240));
    Drag(Centre("9"), Centre("10"));
    Tap(Centre("9"));
    Tap(Centre("9"));
    Wait(1);
    EXPECT_EQ(Place(9), place);
    // fmod brings the sum back below 360: from 240 the expected angle is 0, not 360.
    EXPECT_EQ(Piece(9).Rect().Rotation(), std::fmod(angle + 120, 360));
}

TEST_F(Puzzle, TheTimeIsRecordedUnlessTheCountdownHasRunOut) {
    for (const int countdown : {1, 100}) {
        Restart();
        Prefs().SetInt("timer", countdown);
        Reenter("Study", GameType::Puzzle);
        EXPECT_EQ(Prefs().GetInt("timer"), 0);
        bot::Solve(*this);
        // A countdown of 1 s runs out before the solving is done and leaves no record, while 100 s
        // is enough.
        EXPECT_EQ(HelpFunctions::FindInTime("Study", AppController::GetTimeoutForLevel("Study").at(0)), countdown > 1);
    }
}

TEST_F(Puzzle, ACountdownIsJudgedByTheTimeItRanAgainstItsLimit) {
    // The clock's seconds start again from 59 at each minute, so a countdown of 61 s reads 00:00 after 60 s.
    files.Write("Images/Map/stand.xml", R"(<stand><reward location="Study" name="a" type="Timer" box="Silver"
        artefact="letter" timeout="200"/></stand>)");
    Restart();
    Prefs().SetInt("timer", 61);
    Reenter("Study", GameType::Puzzle);
    // The clock began half a second ago, when the opening story ended.
    const float runOut = Board().timeSpend - 0.5f + 60.4f;
    ASSERT_TRUE(WaitFor([runOut] { return Board().timeSpend >= runOut; }, 70));
    // The clock stands still while the last moves are made.
    HelpFunctions::PauseGame(true);
    bot::Solve(*this);
    HelpFunctions::PauseGame(false);
    Wait(1);
    EXPECT_TRUE(HelpFunctions::FindInTime("Study", 200));
}

TEST_F(Puzzle, ARuleMayTakeOverTheEnd) {
    WriteRules("Study", R"(<rule event="didFindLastItem" cancelstd="yes"/>)");
    Enter("Study", GameType::Puzzle);
    while (bot::SetPieceRight(*this)) Wait(0.5f);
    Wait(4);
    // The rule has no action of its own, so the board is finished but nothing ends the level.
    EXPECT_TRUE(Board().endGame);
    EXPECT_FALSE(IsWon());
}

TEST_F(Puzzle, AfterACancelledStartAMoveBreaksNothing) {
    WriteRules("Study", R"(<rule event="didSceneLoad" cancelstd="yes"/>)");
    Restart();
    bot::Open(*this, "Study", GameType::Puzzle);
    Wait(1);
    ASSERT_TRUE(Board().cancelStandardLogic);
    const Vec2 second = Place(2);
    Drag(Centre("1"), Centre("2"));
    Wait(4);
    EXPECT_EQ(Place(1), second);
    EXPECT_FALSE(IsWon());
}

TEST_F(Puzzle, APreparedPictureIsCutByTheSceneOrElseAutomatically) {
    const Flipped withoutModes(GameSettings::haveModes, false);
    // A size of 280 cuts 18 pieces without complaint; an unknown name and 0 each report one error
    // and fall back to 24.
    for (const auto& [size, pieces] : {std::pair("280", 18), std::pair("#unknown", 24), std::pair("0", 24)}) {
        WriteScene(std::string("puzzleSize='") + size + "'");
        Enter("Study");
        EXPECT_EQ(std::ssize(Board().allActiveItems), pieces);
        EXPECT_EQ(TakeErrors().size(), pieces == 24 ? 1 : 0);
        Wait(2);
        EXPECT_THAT(Find<Text>("ScoreBar/Score")->text, testing::MatchesRegex("00:0[1-9]"));
        bot::Solve(*this);
    }
}

TEST_F(Puzzle, ALevelSizeThatNoPictureCanHaveIsNamedWhereItIsWrittenAndTheUsualOneServes) {
    WriteScene(R"(levelSize="99999999999")");
    Restart();
    Reenter("Study", GameType::Puzzle);
    // ElementsAre demands exactly one error, which names the file, the field, the refused size and
    // the size used in its place.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("Scenes/Study.xml:"),
                                                                  testing::HasSubstr("levelSize"),
                                                                  testing::HasSubstr("100000000000 by 100000000000"),
                                                                  testing::HasSubstr("2560 by 1440"))));
    EXPECT_FALSE(Board().allActiveItems.empty());
}

TEST_F(Puzzle, TheAtticIsAPuzzleWhateverModeWasChosen) {
    Enter("Attic", GameType::DarkMode);
    ASSERT_TRUE(GameLogicPuzzle::Instance);
    bot::Solve(*this);
    EXPECT_TRUE(IsWon());
}

TEST_F(Puzzle, PiecesThatTheSceneHoldsArePlayedUncut) {
    std::string pieces;
    // The pieces are 400 wide and 400 apart, at 680, 1080, 1480 and 1880, so they lie edge to edge
    // in a row.
    for (int number = 1; number <= 4; ++number)
        pieces += fmt::format(R"(<use template="Templates/Level/PuzzlePiece" name="{}" position="{} 720"
            size="400 400"><Image sprite="Images/UI/star"/></use>)",
                              number, 280 + 400 * number);
    // With isAutopuzzle off the scene lists its own pieces, and the paths in allActiveItems have
    // to match the names given above.
    files.Write("Scenes/Study.xml", R"(<scene><use template="Templates/Locations/Study"><in path="GameController">
        <GameLogicController alwaysPuzzle="true"/>
        <GameLogicPuzzle isAutopuzzle="false" isSwapable="false" isSwapableAndRotating="true"
                         allActiveItems="/LevelCanvas/1, /LevelCanvas/2, /LevelCanvas/3, /LevelCanvas/4"/></in>
        <in path="LevelCanvas/Items">)" +
                                        pieces + "</in></use></scene>");
    Enter("Study");
    EXPECT_FALSE(Board().puzzleBack || Board().endGame);
    bot::Solve(*this);
    EXPECT_TRUE(IsWon());
}

} // namespace
} // namespace fennow
