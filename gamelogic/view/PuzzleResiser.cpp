/*
 * Fits a puzzle level's picture into the area above the bottom panel, then scales the plate and
 * the pieces by the same factor so that they keep their places on it. This happens once, a frame
 * after the start. The handler for later screen changes leaves the pieces' own sizes alone and
 * works through the canvas's scale.
 */
#include "gamelogic/view/PuzzleResiser.h"

#include "core/ui/GUIParameters.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"

namespace fennow {
namespace {

void Rescale(const Ref<Object>& object, float factor) {
    Rectangle& rectangle = object->Rect();
    rectangle.SetRelativeSize(rectangle.RelativeSize() * factor);
    rectangle.SetPosition(rectangle.Position() * factor);
}

} // namespace

void PuzzleResiser::ScalePieces(float factor) {
    const GameLogicPuzzle& puzzle = *GameLogicPuzzle::Instance;
    if (puzzle.puzzleBack) Rescale(puzzle.puzzleBack, factor);
    for (const Ref<Object>& piece : puzzle.allActiveItems) {
        Rescale(piece, factor);
        // The stored start position takes the same factor as the current one, or the two would be
        // in different scales.
        piece->Get<PuzzlePick>()->startPosition *= factor;
    }
}

void PuzzleResiser::OnStart() {
    Start(LateStart());
}

Routine PuzzleResiser::LateStart() {
    co_await NextFrame();
    if (GameLogicPuzzle::Instance)
        ResetSize();
    else
        Remove();
}

void PuzzleResiser::ResetSize() {
    const GUIParameters& screen = *GUIParameters::Instance;
    const Ref<Canvas> canvas = Owner()->GetAbove<Canvas>();
    const Vec2 designed = Rect().RelativeSize();
    const float shareAbovePanel = 1 - Owner()->Parent()->Rect().AnchorMin().y;
    const float zoomWidth = screen.ScreenWidth() / designed.x;
    const float zoomHeight = shareAbovePanel * screen.ScreenHeight() / designed.y;
    // An autopuzzle goes by the larger zoom, so the picture covers the area: 1600 by 1000 on a
    // screen of 1920 by 1080 with a share of 0.9 gives 1.2 against 0.972, and the width decides.
    // Other puzzles go by the picture's shape alone.
    const bool byHeight = GameLogicPuzzle::Instance->isAutopuzzle ? zoomWidth < zoomHeight : designed.y < designed.x;
    if (!byHeight) canvas->SetMatch(0);

    const Vec2 reference = canvas->ReferenceSize();
    const float factor = byHeight ? reference.y * shareAbovePanel / designed.y : reference.x / designed.x;
    kZoom = screen.ScreenHeight() / (designed.y * factor);
    Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    Rect().SetRelativeSize(designed * factor);
    ScalePieces(factor);
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &PuzzleResiser::KeepBoardInView);
}

// The grid was cut for the first screen. On another the picture covers as much as it can without hiding a piece.
void PuzzleResiser::KeepBoardInView() {
    constexpr float largestShareOfView = 0.96f;
    const Ref<Object> plate = GameLogicPuzzle::Instance->puzzleBack;
    const Vec2 view = Owner()->Parent()->Rect().WorldBounds().Size();
    const Vec2 picture = Rect().Size();
    const Vec2 board = plate ? plate->Rect().Size() : picture;
    const float covering = std::max(view.x / picture.x, view.y / picture.y);
    const float fitting = std::min(view.x / board.x, view.y / board.y) * largestShareOfView;
    const Ref<Canvas> canvas = Owner()->GetAbove<Canvas>();
    canvas->SetReferenceSize({});
    // The smaller value wins, so the board stays in view even where the picture then leaves a
    // margin: covering 1.2 and fitting 1.08 * 0.96 = 1.04 give 1.04.
    canvas->SetScaleFactor(std::min(covering, fitting));
}

} // namespace fennow
