#include "core/AppController.h"
#include "core/ui/AudioManager.h"
#include "engine/assets/Numbers.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"

namespace fennow {

namespace {

/// Units: the longest step of a move, what counts as having arrived, and what counts as being at home.
constexpr float moveStep = 200;
constexpr float arrived = 1;
constexpr float homeRadius = 4;
/// Degrees a frame.
constexpr float turnStep = GameSettings::puzzleRotationAngleSpeed;

} // namespace

bool PuzzlePick::IsHome() const {
    return Distance(Rect().Position(), startPosition) < homeRadius;
}

bool PuzzlePick::IsUpright() const {
    return Rect().Rotation() < turnStep / 2 || Rect().Rotation() > 360 - turnStep / 2;
}

void PuzzlePick::MoveToPosition(Vec2 target) {
    LetGo();
    isTargetable = false;
    move.Stop();
    moveTarget = target;
    move = Start(MoveTo(target));
}

Vec2 PuzzlePick::Destination() const {
    if (move.IsRunning()) return moveTarget;
    return checkPress ? startMovingPosition : Rect().Position();
}

// The parent of the board has the board's own rectangle, so a position means the same in both.
Routine PuzzlePick::MoveTo(Vec2 target) {
    Owner()->SetParent(logic->items->Parent(), Keep::Layout);
    float distance = 0;
    do {
        distance = Distance(Rect().Position(), target);
        Rect().SetPosition(MoveTowards(Rect().Position(), target, moveStep));
        co_await NextFrame();
    } while (distance > arrived);

    Rect().SetPosition(target);
    isTargetable = true;
    if (Instance == this) Instance = nullptr;
    if (logic->currentSwappingItem == Owner()) logic->currentSwappingItem = nullptr;
    Owner()->SetParent(logic->items, Keep::Layout);
    CheckPosition();
    logic->CheckForSamePositions(target);
}

void PuzzlePick::CheckPosition() {
    Record(logic->puzzlesWithCorrectPosition, IsHome());
    ShowWhetherRight();
    if (isSwapable) logic->CheckPuzzlePosition();
    if (isSwapableAndRotating) logic->CheckPuzzleRotationAndPosition();
}

void PuzzlePick::RotatePuzzle() {
    if (isSwapable || pushButton || logic->endGame) return;
    AppController::Instance->AudioManager()->PlayRotate();
    pushButton = true;
    Start(MoveRotate());
}

Routine PuzzlePick::MoveRotate() {
    Owner()->BringToFront();
    Record(logic->puzzlesWithCorrectRotation, false);
    const float startRotate = Rect().Rotation();
    while (Rect().Rotation() < startRotate + logic->rotationAngle - turnStep / 2) {
        Rect().SetRotation(std::round(Rect().Rotation() + turnStep));
        const bool cameRound = Rect().Rotation() < startRotate;
        if (cameRound) break;
        co_await NextFrame();
    }

    // A hint may have turned the piece meanwhile; it must still end on an angle from which it can be set upright.
    Rect().SetRotation(std::round(Rect().Rotation() / logic->rotationAngle) * logic->rotationAngle);
    Record(logic->puzzlesWithCorrectRotation, IsUpright());
    ShowWhetherRight();
    pushButton = false;
    if (isSwapableAndRotating)
        logic->CheckPuzzleRotationAndPosition();
    else
        logic->CheckPuzzleRotation();
}

void PuzzlePick::ShowWhetherRight() const {
    const bool placed = IsHome() || !(isSwapable || isSwapableAndRotating);
    Rect().SetScale(placed && (isSwapable || IsUpright()) ? 1 : wrongScale);
}

void PuzzlePick::Record(std::vector<int>& correct, bool value) const {
    if (!correct.empty()) correct.at(static_cast<std::size_t>(ParseInt(Name()) - 1)) = value ? 1 : 0;
}

} // namespace fennow
