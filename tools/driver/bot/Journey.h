#pragma once

#include "tools/driver/Driver.h"

// The bot's ways between the levels, by pointer and keys like its moves in them. Each throws when it gets stuck.
namespace fennow::bot {

/// From wherever the game stands to the map, with no story, dialog or title over it. A running level is given up.
void ReachMap(Driver& driver);

/// From wherever the game stands into a level: the running one, or the one that the map's Play button offers.
/// False when the final story has been told on the way.
bool ReachLevel(Driver& driver);

/// One move towards winning the running level; false when there is none to make.
bool MakeMove(Driver& driver);

/// Wins the running level, thinking that long before each move, and gives the number of moves.
int WinLevel(Driver& driver, float secondsPerMove);

/// One level that was won on the route.
struct Passage {
    std::string location;
    int moves = 0;
    float seconds = 0;
    /// All that the location has earned so far.
    float stars = 0;
};

/// Wins the next level of the route, or the one before again while stars are missing. Nothing once the story is over.
std::optional<Passage> PassNextLevel(Driver& driver, float secondsPerMove = 0);

/// Plays on to the end of the final story, and gives the levels won.
std::vector<Passage> PlayRoute(Driver& driver, float secondsPerMove = 0);

} // namespace fennow::bot
