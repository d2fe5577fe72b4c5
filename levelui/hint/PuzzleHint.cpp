#include "levelui/hint/PuzzleHint.h"

#include "core/GameSettings.h"
#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "gamelogic/items/ItemLists.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/puzzle/PuzzlePick.h"

#include <fmt/core.h>

namespace fennow {
namespace {

/// A tile this near to a place sits on it.
constexpr float samePlaceDistance = 4;

ItemList MisplacedTiles(const GameLogicPuzzle& puzzle) {
    ItemList tiles;
    for (std::size_t index = 0; index < puzzle.allActiveItems.size(); ++index)
        if (puzzle.allActiveItems[index] && puzzle.puzzlesWithCorrectPosition.at(index) == 0)
            tiles.push_back(puzzle.allActiveItems[index]);
    return tiles;
}

ItemList TurnedTiles(const GameLogicPuzzle& puzzle) {
    ItemList tiles = puzzle.allActiveItems;
    std::erase_if(tiles, [](const Ref<Object>& tile) { return !tile || tile->Rect().Rotation() == 0; });
    return tiles;
}

void MoveTile(std::string_view role, const Ref<Object>& tile, Vec2 place) {
    VraUtils::VraDebugOut(fmt::format("{} object {} move to ({}, {})", role, tile->Name(), place.x, place.y));
    tile->Get<PuzzlePick>()->MoveToPosition(place);
}

/// The tile changes places with the one that sits on its home. Tiles on their way count at the place they are bound
/// for, or the one on the home would be sent to a spot between two places.
void PuzzleSwitchHits(const GameLogicPuzzle& puzzle, const Ref<Object>& tile) {
    const Vec2 from = tile->Get<PuzzlePick>()->Destination();
    const Vec2 home = tile->Get<PuzzlePick>()->startPosition;
    MoveTile("Hint", tile, home);
    for (const Ref<Object>& other : puzzle.allActiveItems)
        if (other && other != tile && Distance(other->Get<PuzzlePick>()->Destination(), home) < samePlaceDistance)
            return MoveTile("Second", other, from);
}

Routine PuzzleRotateHits(Ref<GameLogicPuzzle> puzzle, Ref<Object> tile) {
    constexpr float step = GameSettings::puzzleRotationAngleSpeed;
    while (tile->Rect().Rotation() > step && tile->Rect().Rotation() < 360 - step) {
        tile->Rect().SetRotation(tile->Rect().Rotation() + step);
        co_await NextFrame();
    }
    tile->Rect().SetRotation(0);
    tile->Rect().SetScale(1);
    // Tiles are named by their number, from 1.
    puzzle->puzzlesWithCorrectRotation.at(static_cast<std::size_t>(ParseInt(tile->Name()) - 1)) = 1;
    if (puzzle->isSwapableAndRotating)
        puzzle->CheckPuzzleRotationAndPosition();
    else
        puzzle->CheckPuzzleRotation();
}

} // namespace

bool GivePuzzleHint(GameLogicPuzzle& puzzle, Component& runner) {
    const bool swaps = puzzle.isSwapableAndRotating || puzzle.isSwapable;
    const bool turns = puzzle.isSwapableAndRotating || !puzzle.isSwapable;
    if (const ItemList misplaced = swaps ? MisplacedTiles(puzzle) : ItemList{}; !misplaced.empty()) {
        PuzzleSwitchHits(puzzle, Dice().Pick(misplaced));
        return true;
    }
    if (const ItemList turned = turns ? TurnedTiles(puzzle) : ItemList{}; !turned.empty()) {
        runner.Start(PuzzleRotateHits(&puzzle, Dice().Pick(turned)));
        return true;
    }
    // No fault: the last piece may still be turning into place.
    if (!swaps) VraUtils::VraDebugWarning("notZEROangleItems index out of range");
    return false;
}

} // namespace fennow
