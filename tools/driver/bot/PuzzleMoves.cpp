/*
 * Makes one move in a puzzle: the first piece that can be reached and is not yet right is dragged
 * home or tapped to turn it.
 */
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"
#include "tools/driver/bot/Bot.h"

namespace fennow::bot {

bool SetPieceRight(Driver& driver) {
    const Ref<GameLogicPuzzle> puzzle = GameLogicPuzzle::Instance;
    if (!puzzle || puzzle->endGame) return false;
    const bool swaps = puzzle->isSwapable || puzzle->isSwapableAndRotating;
    for (const Ref<Object>& object : puzzle->allActiveItems) {
        const PuzzlePick& piece = *object->Get<PuzzlePick>();
        // Place matters only where pieces swap. One that is both astray and turned is dragged
        // first, and tapped by a later call.
        const bool astray = swaps && !piece.IsHome();
        if (!piece.isTargetable || piece.pushButton || (!astray && piece.IsUpright())) continue;
        const std::optional<Vec2> point = driver.PointOn(*object);
        if (!point) continue;
        const Rectangle& board = puzzle->items->Rect();
        if (astray)
            driver.Drag(*point, board.ToWorld(board.LocalBounds().Min() + piece.startPosition));
        else
            driver.Tap(*point);
        return true;
    }
    return false;
}

} // namespace fennow::bot
