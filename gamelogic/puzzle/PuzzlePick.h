#pragma once

#include "core/Prelude.h"

namespace fennow {

class GameLogicPuzzle;

/// One piece of a puzzle: the player carries it onto another to swap the two, or taps it to turn it. A piece that is
/// right is drawn at full size, a wrong one slightly smaller.
class PuzzlePick final : public Component {
public:
    static constexpr float wrongScale = 0.98f;

    /// The piece in hand.
    static inline Ref<PuzzlePick> Instance;

    static void Describe(Schema<PuzzlePick>& schema);

    void BeginDrag();
    /// Turns the piece that is nearest to the pointer.
    void PuzzlePush();
    void RotatePuzzle();
    /// Records whether the piece is at home, and has the board test for the solution.
    void CheckPosition();
    void MoveToPosition(Vec2 target);
    /// The place where the piece rests, or will rest when its move ends; for the piece in hand, the place it came from.
    Vec2 Destination() const;

    bool IsHome() const;
    bool IsUpright() const;

    /// The piece's home.
    Vec2 startPosition;
    /// It may be lifted: not in its first half second, nor while it moves.
    bool isTargetable = true;
    /// A turn is under way.
    bool pushButton = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    void Press();
    void Release();
    void Click();
    void Enter();
    void Leave();

    void Lift();
    void LetGo();
    void Drop();
    void ShowWhetherRight() const;
    void Record(std::vector<int>& correct, bool value) const;
    Routine DisableAtStart();
    Routine MoveTo(Vec2 target);
    Routine MoveRotate();

    Ref<GameLogicPuzzle> logic;
    /// For the piece in hand: the piece under the pointer.
    Ref<Object> mouseOverPosition;
    Vec2 startMovingPosition;
    /// Where the current move ends.
    Vec2 moveTarget;
    RoutineHandle move;
    bool isSwapable = false;
    bool isSwapableAndRotating = false;
    bool isDragging = false;
    /// The piece follows the pointer.
    bool checkPress = false;
};

} // namespace fennow
