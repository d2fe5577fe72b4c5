#pragma once

#include "core/Prelude.h"
#include "engine/Puppeteer.h"

namespace fennow {

/// Plays the real game without a display: behind fennow-drive, and behind the tests of the whole game.
class Driver : public Puppeteer {
public:
    /// Starts the game, or quits and starts it again on the same save. Throws when it cannot start.
    void Restart();

    /// Carries out commands, one on each line, and gives what they print. Throws at the first that fails.
    std::string Run(const std::string& commands);
};

/// One line of JSON: the scene, the open dialog, the errors so far and the active objects.
std::string Dump(const Driver& driver);

} // namespace fennow
