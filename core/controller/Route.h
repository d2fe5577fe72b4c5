#pragma once

#include <string>
#include <vector>

namespace fennow {

/// The step that follows the route's last one.
inline constexpr const char* routeEnded = "routeEnded";

/// One point of the route: the location to play, and what changes on the map when the player gets there.
struct Route {
    std::string step;
    std::string location;
    /// The map's story script for this step.
    std::string message;
    std::vector<std::string> showOnMap;
    std::vector<std::string> hideOnMap;
    std::vector<std::string> showImageOnMap;
    std::vector<std::string> hideImageOnMap;
};

} // namespace fennow
