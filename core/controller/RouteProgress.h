#pragma once

#include "core/controller/LevelCatalogue.h"
#include "core/controller/Route.h"

namespace fennow {

/// The part of AppController that knows the route and how far the player has come. Without a route file the levels
/// are played in free order.
class RouteProgress : public LevelCatalogue {
public:
    bool LoadRoute();

    /// The step's id; `routeEnded` after the last one, and empty without a route.
    std::string CurrentStep();
    /// Jumps to a step. One that the route lacks is logged and changes nothing.
    void SetCurrentStep(const std::string& step);
    /// Advances by one step. False when there is no further one.
    bool SetCurrentStep();
    /// The route's length after its end.
    int CurrentStepIndex();
    void SetCurrentStepIndex(int index);

    /// Null, or -1, when the route has no such point.
    const Route* GetRouteByStep(const std::string& step) const;
    int GetRouteIndexByStep(const std::string& step) const;
    const Route* GetFirstRouteByLocation(const std::string& location) const;
    /// Whether the route has reached the location, or never goes there.
    bool IsLocationOpened(const std::string& location);

    /// Scene indices. The first ignores scenes that are no level; the last only ever rises.
    int LastPlayedLevel() const;
    void SetLastPlayedLevel(int sceneIndex);
    int LastPlayedGameLevel() const;
    void SetLastPlayedGameLevel(int sceneIndex);
    int MaxPlayedLevel() const;
    void SetMaxPlayedLevel(int sceneIndex);

    /// To be called once the preferences have been wiped.
    void ResetProgress();

    std::vector<Route> route;
    bool hasRoute = false;

protected:
    /// Null outside the route.
    const Route* RouteAt(int index) const;
    int RouteLength() const { return static_cast<int>(route.size()); }

    /// -1 until it is first asked for.
    int currentStepIndex = -1;

private:
    void RestoreStep();
    void EnterStep(int index);

    std::string currentStep;
};

} // namespace fennow
