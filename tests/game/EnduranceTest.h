#pragma once

#include "core/GameType.h"
#include "tests/support/GameTest.h"

namespace fennow {

/// One trial of the shipped game. Its seed, the last part of the test's name, decides all that happens in it.
class EnduranceTest : public GameTest, public testing::WithParamInterface<int> {
public:
    /// The seeds from 0 up to `count`; or those in FENNOW_SEEDS, which holds one seed or a range such as 100-199.
    static std::vector<int> Seeds(int count);

protected:
    /// Chooses the screen and between mouse and fingers. A trial that hangs is ended by an alarm.
    EnduranceTest();
    ~EnduranceTest() override;

    static std::string Shipped(const std::string& file);
    /// The locations in the order of the game map, which is also that of the route.
    static const std::vector<std::string>& Locations();

    bool OneIn(int chances) { return dice.Int(0, chances) == 0; }
    int AnyLocation() { return dice.Int(0, static_cast<int>(Locations().size())); }
    /// Writes the save of a player who has won that many steps of the route, some more often and better than others.
    void SaveProgress(int stepsPassed);
    /// Moves there as a button would, in the mode of the story or in any that the location offers.
    void Enter(const std::string& location, bool anyMode);
    /// Fails unless the bot gets from wherever it is to the map, and from there wins a level.
    /// Half of the time it also has to win the level that it finds itself in.
    void ExpectNoDeadEnd();

    Random dice;
};

} // namespace fennow
