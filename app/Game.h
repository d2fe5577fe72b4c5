#pragma once

#include "core/Prelude.h"

#include <optional>

namespace engine {
class Engine;
}

// What the player's program, the driver and the benchmark all do to get the game going.
namespace fennow {

/// Lists the game's components and loads the first scene. False, with the reason logged, when the game cannot start.
bool StartGame(Engine& running);

/// The resources that were built or installed with this program, unless a folder is given.
/// Throws, with one line for the player, when there are none.
std::string FindResourceFolder(const std::optional<std::string>& given);

} // namespace fennow
