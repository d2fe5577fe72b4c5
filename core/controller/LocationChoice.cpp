/*
 * Picks the location to play from the player's step on the route, the stars earned so far and,
 * past the route's end, a choice of what to replay. GetLocationOnRoute asks GetMapPointerLocation,
 * which falls back one step when LevelAvailableByStars says no. That check takes the stars needed
 * from GetRequiredStarsForLevel, where the game map's figure goes before the remote one. Bad
 * figures are capped or dropped, and logged once per distinct fault, so that they don't block the
 * player.
 */
#include "core/controller/LocationChoice.h"

#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Config.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"

#include <fmt/format.h>

#include <functional>

namespace fennow {

using namespace HelpFunctions;

std::string LocationChoice::GetLocationOnRoute(bool ignoreLogic) {
    if (!hasRoute) return "";
    if (const Route* point = GetRouteByStep(CurrentStep()))
        return ignoreLogic ? point->location : GetMapPointerLocation();
    // The route is finished here. The empty answer lasts until lastDialogShown is saved; after
    // that a replay is offered.
    if (GetBoolConfig(TAGsManager::showFinalScript) && !Prefs().HasKey(SaveKeys::lastDialogShown)) return "";
    return GetReplayLocation();
}

std::string LocationChoice::GetMapPointerLocation() {
    const Route* point = GetRouteByStep(CurrentStep());
    if (!point) return "";
    // The step before exists whenever this falls back to it: LevelAvailableByStars can return
    // false just after it has found that same route point.
    return LevelAvailableByStars(point->location) ? point->location : RouteAt(CurrentStepIndex() - 1)->location;
}

std::string LocationChoice::GetNextNotBridgeLocation(int shift) {
    // The loop ends where RouteAt gives null, past the end of the route. A shift of 0 tests the
    // current step too.
    for (int index = CurrentStepIndex() + shift; const Route* point = RouteAt(index); ++index)
        if (ShowEndscreen(point->location) && !IsLocationPaid(point->location)) return point->location;
    return "";
}

int LocationChoice::GetNextLocation() {
    // The load screen is the last scene, so a MaxPlayedLevel below it is still a scene to play.
    // From there on a replay is chosen, and its map index is moved up to a scene index.
    const int loadScreenIndex = GetSceneCountInGame() - 1;
    if (MaxPlayedLevel() < loadScreenIndex) return MaxPlayedLevel();
    return GetIndexByLevelName(GetReplayLocation()) + firstLocationSceneIndex;
}

int LocationChoice::GetPreviousStarsForLevel(const std::string& levelName) const {
    return LocationElement(levelName).IntAttribute("previousStars", -1);
}

// No location holds more stars than the most, so asking for more would close the way for good.
int LocationChoice::AtMostAllStars(int required, const std::string& fault,
                                   const std::function<std::string()>& source) const {
    const int most = static_cast<int>(GameSettings::starsMax);
    if (required <= most) return required;
    // `source` is called just when a message is due, so its text isn't built on each draw.
    if (IsFirstTimeNamed(fault))
        VraUtils::VraDebugError(fmt::format("{} asks for {} stars, more than a location can hold; {} are asked instead",
                                            source(), required, most));
    return most;
}

// The stars needed are read whenever the map or a win screen is drawn: each bad figure is named once in a run.
bool LocationChoice::IsFirstTimeNamed(const std::string& fault) const {
    return namedStarFaults.insert(fault).second;
}

int LocationChoice::GetRequiredStarsForLevel(const std::string& levelName) const {
    // A 0 in the map is an answer too and keeps the remote value out. A number that can't be read
    // throws here, outside the try below, and is caught in LevelAvailableByStars.
    if (const int given = GetPreviousStarsForLevel(levelName); given >= 0)
        return AtMostAllStars(given, "previousStars " + levelName,
                              [&] { return "The game map's previousStars of " + levelName; });
    // The remote thresholds count locations from 1, so map index 4 is looked up as 5.
    const int locationNumber = GetLocationIndex(levelName) + 1;
    const auto remote = [] { return GetStringConfig(TAGsManager::varRequiredPreviousStars); };
    try {
        const int required = ValueAtThreshold(GetPairsConfig(TAGsManager::varRequiredPreviousStars), locationNumber);
        return AtMostAllStars(required, "remote " + remote(), [&] {
            return fmt::format(R"(The remote value {} "{}", for location {},)", TAGsManager::varRequiredPreviousStars,
                               remote(), locationNumber);
        });
    } catch (const std::runtime_error&) {
        // The remote text is part of the key, so a changed value that is also bad gets logged
        // again.
        if (IsFirstTimeNamed("remote " + remote())) VraUtils::VraDebugError("Error parsing varRequiredPreviousStars");
        return 0;
    }
}

// Stars only ever hold back the route's next location, and only when the player comes from its neighbour on the map.
bool LocationChoice::LevelAvailableByStars(const std::string& levelName) {
    const Route* current = RouteAt(CurrentStepIndex());
    const Route* previous = RouteAt(CurrentStepIndex() - 1);
    if (!current || !previous || current->location != levelName || GetStarsForLevel(levelName) > 0) return true;
    // For the map's first location the neighbour's index is -1 and its name is empty, so it
    // matches no named step.
    if (previous->location != GetLevelNameByIndex(GetLocationIndex(levelName) - 1)) return true;
    try {
        const int required = GetRequiredStarsForLevel(levelName);
        // With 2 stars required, 1 on the previous location holds the player back and 2 let him
        // on.
        return required == 0 || GetStarsForLevel(previous->location) >= static_cast<float>(required);
    } catch (const std::runtime_error& failure) {
        VraUtils::VraDebugError(failure.what());
        // An unreadable figure opens the level rather than shutting the route.
        return true;
    }
}

} // namespace fennow
