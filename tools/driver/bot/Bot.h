#pragma once

#include "core/GameType.h"
#include "tools/driver/Driver.h"

// A player that knows where everything is. It reads the scene, but acts only through the pointer and the keys.
namespace fennow::bot {

/// The shortcut to a level, past the map and the mode panel. Returns once the level has been set up.
void Open(Driver& driver, const std::string& location, GameType mode);
/// Plays the running level until it is won.
void Solve(Driver& driver);

/// Gets a story, a tutorial or a penalty out of the way; false when there was none.
bool ClearTheWay(Driver& driver);
/// Drags the picture until a tap can reach the object, and gives that point.
std::optional<Vec2> Reach(Driver& driver, const Ref<Object>& object);
/// Taps an object of the picture, wherever it lies; false when it cannot be reached now.
bool TapInPicture(Driver& driver, const Ref<Object>& object);

// The moves, one for each way of playing. Each does one thing, or gives false when it sees nothing to do.
bool FindListedItem(Driver& driver);
bool FindPair(Driver& driver);
bool FindDifference(Driver& driver);
bool SetPieceRight(Driver& driver);
bool PlaceKey(Driver& driver);
/// Taps what a rule has chosen for the next hint.
bool FollowRuleHint(Driver& driver);

} // namespace fennow::bot
