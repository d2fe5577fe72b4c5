#pragma once

#include <string>

// How the rows and rewards of a stand lead to their location.
namespace fennow::Stands {

/// The player has come as far as the location.
bool IsReached(const std::string& location);

/// Answers a tap with the click and, where the location may not be played yet, with a message. True when it may.
bool AnswerTap(const std::string& location, bool locked);

/// Closes the stand and opens the mode panel of the menu, or of the level, on the location.
void OpenModePanel(const std::string& location);

/// The next level shows a countdown from this many seconds; 0 is none.
void HandOnTimeLimit(int seconds);

void LoadDirectly(const std::string& location);

} // namespace fennow::Stands
