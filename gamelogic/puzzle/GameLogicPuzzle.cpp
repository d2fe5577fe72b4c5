/*
 * Takes a puzzle round from its start to the win. The start has the picture made and cut if need
 * be, then sizes two lists of ones and zeros to the pieces, scrambles these and sets the clock.
 * The completion tests read nothing but those lists, so a piece counts as right only once its
 * entry is 1. Whichever test succeeds first leads to the finish, which takes effect once and
 * either leaves the ending to a rule or opens the win screen after a delay.
 */
#include "gamelogic/puzzle/GameLogicPuzzle.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Pixels.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/puzzle/PuzzlePick.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"

#include <fmt/format.h>

namespace fennow {

namespace {

constexpr const char* taskKey = "Solve the puzzle";
/// The angle of one turn, by form.
constexpr std::array<float, 4> rotationAngles = {120, 60, 45, 90};
/// Seconds in which the player sees the finished picture.
constexpr float endDelay = 2;
/// Pieces nearer to each other than this lie on one spot.
constexpr float sameSpot = 0.1f;

/// Where pieces are both swapped and turned, each is spared either with a chance of one in five.
bool IsSpared() {
    // The upper bound is exclusive: 0 is one of the five values 0 to 4.
    return Dice().Int(0, 5) == 0;
}

bool AllRight(const std::vector<int>& correct) {
    // An empty list counts as unsolved, so nothing can be won before the lists are sized. With {1,
    // 1, 0} the count is 2 of 3, which is not enough.
    return !correct.empty() && std::ranges::count(correct, 1) == std::ssize(correct);
}

ItemList PiecesAt(const ItemList& pieces, Vec2 position) {
    ItemList there;
    for (const Ref<Object>& piece : pieces)
        if (Distance(piece->Rect().Position(), position) < sameSpot) there.push_back(piece);
    return there;
}

} // namespace

// The picture of the level is taken at one pixel to the unit.
void GameLogicPuzzle::SetLevelSize(Vec2 size) {
    constexpr auto longest = static_cast<float>(Pixels::longestSide);
    // Written so that a NaN also fails, since each comparison with it is false.
    if (size.x > 0 && size.y > 0 && size.x <= longest && size.y <= longest) {
        levelSize = size;
        return;
    }
    // The usual size is stored before the throw, so the object holds a workable size even if the
    // caller catches the error and goes on.
    levelSize = usualLevelSize;
    throw RefusedValue(fmt::format("a picture cannot be {} by {}; {} by {} is taken instead", size.x, size.y,
                                   usualLevelSize.x, usualLevelSize.y));
}

void GameLogicPuzzle::Describe(Schema<GameLogicPuzzle>& schema) {
    schema.Field("currentForm", &GameLogicPuzzle::currentForm);
    schema.Field("allActiveItems", &GameLogicPuzzle::allActiveItems);
    schema.Field("fonTexturesList", &GameLogicPuzzle::fonTexturesList);
    schema.Field("fonOffsetList", &GameLogicPuzzle::fonOffsetList);
    schema.Field("rects", &GameLogicPuzzle::rects);
    schema.Field("puzzleFonSize", &GameLogicPuzzle::puzzleFonSize);
    schema.Field("textureUnscaledSize", &GameLogicPuzzle::textureUnscaledSize);
    // Goes through the setter rather than straight into the member, so that a size from the scene
    // meets the range check.
    schema.Field("levelSize", &GameLogicPuzzle::SetLevelSize);
    schema.Field("puzzlePrefab", &GameLogicPuzzle::puzzlePrefab);
    schema.Field("items", &GameLogicPuzzle::items);
    schema.Field("autoPuzzleList", &GameLogicPuzzle::autoPuzzleList);
    schema.Field("exclusiveGroups", &GameLogicPuzzle::exclusiveGroups);
    schema.Field("findText", &GameLogicPuzzle::findText);
    schema.Field("timer", &GameLogicPuzzle::timer);
    schema.Field("skipable", &GameLogicPuzzle::skipable);
    schema.Field("isAutopuzzle", &GameLogicPuzzle::isAutopuzzle);
    schema.Field("isSwapable", &GameLogicPuzzle::isSwapable);
    schema.Field("isSwapableAndRotating", &GameLogicPuzzle::isSwapableAndRotating);
    schema.Field("puzzleSize", &GameLogicPuzzle::puzzleSize);
    schema.Field("top", &GameLogicPuzzle::top);
    schema.Field("bottom", &GameLogicPuzzle::bottom);
    schema.Field("right", &GameLogicPuzzle::right);
    schema.Field("left", &GameLogicPuzzle::left);
    schema.Field("columnCount", &GameLogicPuzzle::columnCount);
    schema.Field("rowCount", &GameLogicPuzzle::rowCount);
}

void GameLogicPuzzle::OnCreate() {
    // Pieces look the mode up through Instance as they are created, so it has to be set before the
    // cutting in OnStart makes any.
    if (IsEnabled()) Instance = this;
    // Each piece copies both flags when it is created, so the conflict between them is settled
    // here, ahead of the cutting.
    if (isSwapable) isSwapableAndRotating = false;
}

void GameLogicPuzzle::OnStart() {
    // The picture comes first, because the cutting reads the texture, the picture object and the
    // sizes that it leaves behind.
    if (isAutopuzzle) {
        GetPuzzleForPass();
        SlicePuzzle();
    }
    // A drag beside the pieces must not move the board.
    if (const auto view = items->GetAbove<ScrollView>()) view->SetEnabled(false);
    // A cancelled start still has its board cut, but it gets no task text, no scramble and no
    // clock.
    if (cancelStandardLogic) return;

    ShowTask();
    // The enum's order is the index into the angles: triangle 120, hexagonal 60, circle 45, square
    // 90. A new form needs its angle at the same place, or at() throws.
    rotationAngle = rotationAngles.at(static_cast<std::size_t>(currentForm));
    // Sized only now, because the cutting is what fills allActiveItems, and before the scramble,
    // which writes entries by index.
    puzzlesWithCorrectRotation.assign(allActiveItems.size(), 0);
    puzzlesWithCorrectPosition.assign(allActiveItems.size(), 0);
    if (isSwapable || isSwapableAndRotating) ShufflePuzzle();
    if (!isSwapable) RandomRotatePuzzles(allActiveItems);
    SetUpClock();
}

void GameLogicPuzzle::OnQuit() {
    VraUtils::VraDebugOut("GameLogicPuzzle : the application quits");
    StopRoutines();
}

void GameLogicPuzzle::ShowTask() const {
    const std::string level = HelpFunctions::GetSceneName();
    if (LanguageController::GetString(taskKey).empty())
        VraUtils::VraDebugError("GameLogicPuzzle : taskPanelText is empty in " + level);
    if (findText && findText->Get<TextPanelWorker>())
        findText->Get<TextPanelWorker>()->DisplayText(true, taskKey);
    else
        VraUtils::VraDebugError("GameLogicPuzzle : " + level + " has empty findText field");
}

void GameLogicPuzzle::ShufflePuzzle() {
    // All homes are noted before the first swap; noting them during the swaps would record places
    // that pieces had already been moved to.
    for (const Ref<Object>& piece : allActiveItems) piece->Get<PuzzlePick>()->startPosition = piece->Rect().Position();
    for (const Ref<Object>& piece : allActiveItems) {
        // Sparing a piece only skips its own draw. It can still be moved as the partner of another
        // one, and a piece that draws itself stays where it is.
        if (isSwapableAndRotating && IsSpared()) continue;
        Rectangle& other = Dice().Pick(allActiveItems)->Rect();
        const Vec2 position = piece->Rect().Position();
        piece->Rect().SetPosition(other.Position());
        other.SetPosition(position);
    }
    // Judged after the last swap, since a later swap can carry a piece away from home or back to
    // it.
    for (const Ref<Object>& piece : allActiveItems) piece->Get<PuzzlePick>()->CheckPosition();
}

void GameLogicPuzzle::RandomRotatePuzzles(const ItemList& pieces) {
    // The index goes into puzzlesWithCorrectRotation as well, so the pieces have to come in the
    // order of allActiveItems.
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        if (isSwapableAndRotating && IsSpared()) {
            // A spared piece is upright already and must be entered as right here, or the player
            // would have to turn it full circle to have it counted.
            puzzlesWithCorrectRotation.at(index) = 1;
            continue;
        }
        // The upper bound is exclusive, which rules out a full circle: at 90 degrees 360 / 90 = 4,
        // so 1 to 3 turns are drawn and the piece lies at 90, 180 or 270.
        const int turns = Dice().Int(1, CeilToInt(360 / rotationAngle));
        VraUtils::VraDebugOut(std::to_string(turns));
        pieces[index]->Rect().SetRotation(static_cast<float>(turns) * rotationAngle);
        pieces[index]->Rect().SetScale(PuzzlePick::wrongScale);
    }
}

void GameLogicPuzzle::CheckPuzzlePosition() {
    if (AllRight(puzzlesWithCorrectPosition)) Finish();
}

void GameLogicPuzzle::CheckPuzzleRotation() {
    if (AllRight(puzzlesWithCorrectRotation)) Finish();
}

void GameLogicPuzzle::CheckPuzzleRotationAndPosition() {
    // Both lists have to be full of ones at the same moment; a piece at home but turned keeps the
    // round open.
    if (AllRight(puzzlesWithCorrectPosition) && AllRight(puzzlesWithCorrectRotation)) Finish();
}

void GameLogicPuzzle::Finish() {
    // Later calls end here, so the rule is told, and the win screen scheduled, no more than once.
    if (std::exchange(endGame, true)) return;
    // The finished picture must not be disturbed during the delay, so the pieces stop taking hits
    // at once.
    for (const Ref<Object>& piece : allActiveItems) piece->Get<Image>()->takesHits = false;
    // When the report gives true, the ending is left to the rule, and neither the praise nor the
    // delayed win screen follows.
    if (GamePlayManager::Report(Rule::ET_didFindLastItem)) {
        Get<LevelEnd>()->readyToShowEndscreen = false;
        return;
    }
    if (findText && AppController::ShowAutoWellDoneForLevel(HelpFunctions::GetSceneName()))
        findText->text = LanguageController::GetString("Well done!");
    Get<LevelEnd>()->CallLater(endDelay, &LevelEnd::DialogTrue);
}

void GameLogicPuzzle::CheckForSamePositions(Vec2 position) {
    const ItemList there = PiecesAt(allActiveItems, position);
    if (there.size() < 2) return;
    for (const Ref<Object>& piece : allActiveItems) {
        // Only a shuffle gives the pieces their homes.
        const Vec2 home = piece->Get<PuzzlePick>()->startPosition;
        // The free place is the first home with no piece on it, whoever's home that is. A home of
        // zero means that none was recorded.
        if (home == Vec2{} || !PiecesAt(allActiveItems, home).empty()) continue;
        there[1]->Rect().SetPosition(home);
        // The new place may or may not be the piece's own home, so its position is judged again.
        // One call moves one piece at most.
        there[1]->Get<PuzzlePick>()->CheckPosition();
        return;
    }
}

} // namespace fennow
