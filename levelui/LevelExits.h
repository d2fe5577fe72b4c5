#pragma once

#include "core/GameType.h"

// The steps that the ways out of a level share.
namespace fennow {

bool HasRouteEnded();

/// Tells the rules that the level is over. A failing rule is logged, and keeps nobody from leaving.
void ReportSceneCompleted();

/// Records the location of the route's next step as opened, when there is one.
void OpenNextRouteLocation();

/// Leaves a level that was not won: for the map or, where that is skipped or the route has ended, for what comes next.
void LeaveSkippedLevel();

/// For the event log: a location is played again, and from where it was asked for.
void LogReplay(const std::string& location, const std::string& from);

/// Closes the win screen and opens the level's mode panel on a location.
void ChooseModeInLevel(const std::string& location, GameType preselected);

} // namespace fennow
