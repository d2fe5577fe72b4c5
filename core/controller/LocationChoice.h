#pragma once

#include "core/controller/RouteProgress.h"
#include "core/controller/StandRewards.h"

#include <functional>
#include <set>

namespace fennow {

/// The part of AppController that decides which location may be played, and which comes next.
class LocationChoice : public RouteProgress, public StandRewards {
public:
    /// Empty without a route, and while the final story is due. `ignoreLogic` disregards missing stars.
    std::string GetLocationOnRoute(bool ignoreLogic = false);
    /// The current step's location or, while stars are missing for it, the one before.
    std::string GetMapPointerLocation();
    /// The first unopened location with an end screen, from `shift` steps ahead; empty when there is none.
    std::string GetNextNotBridgeLocation(int shift);
    /// The scene index to play in free order.
    int GetNextLocation();

    /// The stars needed on the location before this one.
    int GetRequiredStarsForLevel(const std::string& levelName) const;
    /// The game map's own figure for that; -1 when it gives none.
    int GetPreviousStarsForLevel(const std::string& levelName) const;
    bool LevelAvailableByStars(const std::string& levelName);

    /// What to replay once everything is completed, in the order of preference. Each is empty when it finds nothing.
    std::string GetLocationWithLessPassesAndStandItems() const;
    std::string GetLocationDiffWithLessPassesAndStandItems() const;
    std::string GetLocationPuzzleWithLessStandItems() const;
    std::string GetLocationPairsWithLessStandItems() const;
    std::string GetRandomLocation() const;

private:
    std::string GetReplayLocation() const;
    /// The figure, or at most the stars that a location can hold. `fault` tells one bad figure from another.
    int AtMostAllStars(int required, const std::string& fault, const std::function<std::string()>& source) const;
    bool IsFirstTimeNamed(const std::string& fault) const;

    /// The bad figures of stars needed that have been named in this run.
    mutable std::set<std::string> namedStarFaults;
};

} // namespace fennow
