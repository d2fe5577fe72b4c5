#pragma once

#include "core/Prelude.h"

// What the menu's buttons and the stories ask before they lead into a location.
namespace fennow {

struct Route;

/// The current step's point; null without a route and after its end.
const Route* RunningRoutePoint();

/// False for a bridge, and for a new player, who goes straight into the search.
bool OffersModeChoice(const std::string& location);
/// Opens the menu scene's mode panel with the search by list selected.
void OpenMenuModePanel(const std::string& location);

// In builds without game modes, a location is marked as paid for when it is first entered.
bool IsRouteStartUnpaid();
/// A bridge is free.
bool NeedsPaying(const std::string& location);

} // namespace fennow
