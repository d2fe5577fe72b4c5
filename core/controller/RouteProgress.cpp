/*
 * Loads the route from XML and tracks how far the player has come along it. The position is kept
 * twice, as a step name and as an index, both in memory and in the preferences; the name decides,
 * and the stored index serves when the name is no longer in the route. The memory copies are
 * filled on first use, so LoadRoute must have run and hasRoute must be set before a step is asked
 * for. EnterStep records the name and the map changes, SetCurrentStepIndex the index, and a move
 * along the route needs both.
 */
#include "core/controller/RouteProgress.h"

#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"

namespace fennow {
namespace {

constexpr const char* routePath = "Images/Map/route";
constexpr const char* stepKey = "routeStep";
constexpr const char* stepIndexKey = "routeStepIndex";
constexpr const char* passedKey = "PassedLevelsCount";

Route ReadPoint(const XmlElement& point) {
    const auto list = [&](std::string_view attribute) { return Split(point.AttributeOr(attribute), ','); };
    // The values must follow the field order of Route. The four lists have the same type, so a
    // swapped pair would still compile.
    return {point.AttributeOr("step"), point.AttributeOr("location"), point.AttributeOr("message"), list("showOnMap"),
            list("hideOnMap"),         list("showImageOnMap"),        list("hideImageOnMap")};
}

// Hiding comes before showing, so a name that stands in both lists ends up shown.
void ApplyMapLists(const Route& point) {
    for (const std::string& name : point.hideOnMap) Prefs().SetString("showOnMap" + name, "false");
    for (const std::string& name : point.showOnMap) Prefs().SetString("showOnMap" + name, "true");
    for (const std::string& name : point.hideImageOnMap) Prefs().SetString("showImageOnMap" + name, "false");
    for (const std::string& name : point.showImageOnMap) Prefs().SetString("showImageOnMap" + name, "true");
}

// Reports indices 3, 5 and 10 once each. The event's name doubles as the preference key that marks
// it as sent, so going back and reaching index 5 again logs nothing until the preferences are
// wiped.
void LogMilestone(int stepIndex) {
    if (stepIndex != 3 && stepIndex != 5 && stepIndex != 10) return;
    const std::string milestone = "Event" + std::to_string(stepIndex) + "LevelCompleted";
    if (Prefs().HasKey(milestone)) return;
    Prefs().SetInt(milestone, 1);
    LogEvent(milestone);
}

int IndexOf(const std::vector<Route>& route, std::string Route::*field, const std::string& value) {
    const auto point = std::ranges::find(route, value, field);
    return point == route.end() ? -1 : static_cast<int>(point - route.begin());
}

} // namespace

// Returns whether the file could be read, not whether it held a usable point. Points are added to
// the route without clearing it, so a second call would report the steps already there as
// duplicates.
bool RouteProgress::LoadRoute() {
    const XmlElement document = HelpFunctions::LoadXml(routePath);
    const std::vector<std::string> known = GetEachLocationsName();
    for (const XmlElement& element : document.All("routePoint")) {
        Route point = ReadPoint(element);
        if (point.step.empty() || point.location.empty()) continue;
        if (GetRouteByStep(point.step)) {
            // Saved, it would send the player back to the first step of that name.
            VraUtils::VraDebugError(element.Where() + ": a second point has the step \"" + point.step + '"');
            continue;
        }
        // Only a report: the point stays in the route.
        if (std::ranges::count(known, point.location) == 0)
            VraUtils::VraDebugError(element.Where() + ": Images/Map/gamemap has no location \"" + point.location + '"');
        route.push_back(std::move(point));
    }
    return static_cast<bool>(document);
}

std::string RouteProgress::CurrentStep() {
    if (hasRoute && currentStep.empty()) RestoreStep();
    return currentStep;
}

// A new player has nothing stored and starts at index 0. The stored index also rescues a save whose step has been
// renamed or taken out of the route.
void RouteProgress::RestoreStep() {
    currentStep = Prefs().GetString(stepKey);
    // The empty name of a new player matches no point, because LoadRoute drops points without a
    // step.
    if (currentStep == routeEnded || GetRouteByStep(currentStep)) return;
    if (!currentStep.empty())
        VraUtils::VraDebugWarning("AppCtrl: the saved step \"" + currentStep + "\" is not in " + routePath);
    // With 8 points a stored 12 becomes 8, which EnterStep takes as the end of the route. The
    // index is set directly, so restoring a save neither logs a milestone nor writes the index.
    currentStepIndex = std::clamp(Prefs().GetInt(stepIndexKey), 0, RouteLength());
    EnterStep(currentStepIndex);
}

// Any index outside the route, be it -1 or the route's length, means that the route has ended.
void RouteProgress::EnterStep(int index) {
    const Route* point = RouteAt(index);
    currentStep = point ? point->step : routeEnded;
    Prefs().SetString(stepKey, currentStep);
    if (point) ApplyMapLists(*point);
}

void RouteProgress::SetCurrentStep(const std::string& step) {
    const int index = GetRouteIndexByStep(step);
    if (index < 0 && step != routeEnded)
        return VraUtils::VraDebugError("AppCtrl: there is no step \"" + step + "\" in " + routePath);
    EnterStep(index);
    // For routeEnded the index is -1, which counts as not yet known; CurrentStepIndex then works
    // out the route's length from the step's name.
    SetCurrentStepIndex(index);
}

bool RouteProgress::SetCurrentStep() {
    if (!hasRoute) return false;
    // Stops at the route's length. With 8 points, going on from index 7 gives 8, enters routeEnded
    // and returns false; a further call stays there and counts nothing.
    const int next = std::min(CurrentStepIndex() + 1, RouteLength());
    if (next != CurrentStepIndex()) {
        SetCurrentStepIndex(next);
        const int passed = Prefs().GetInt(passedKey);
        // Rises by at most one per advance and never while replaying: with 4 passed, moving from
        // index 2 to 3 leaves it at 4.
        if (passed < next) Prefs().SetInt(passedKey, passed + 1);
    }
    EnterStep(next);
    return next < RouteLength();
}

int RouteProgress::CurrentStepIndex() {
    if (!hasRoute) return 0;
    if (currentStepIndex < 0) {
        const std::string step = CurrentStep();
        currentStepIndex = step == routeEnded ? RouteLength() : GetRouteIndexByStep(step);
    }
    return currentStepIndex;
}

void RouteProgress::SetCurrentStepIndex(int index) {
    currentStepIndex = index;
    LogMilestone(index);
    Prefs().SetInt(stepIndexKey, index);
}

// The pointer leads into the route vector, so it must not be kept while points are being added.
const Route* RouteProgress::RouteAt(int index) const {
    return index >= 0 && index < RouteLength() ? &route[static_cast<std::size_t>(index)] : nullptr;
}

int RouteProgress::GetRouteIndexByStep(const std::string& step) const {
    return IndexOf(route, &Route::step, step);
}

const Route* RouteProgress::GetRouteByStep(const std::string& step) const {
    return RouteAt(GetRouteIndexByStep(step));
}

const Route* RouteProgress::GetFirstRouteByLocation(const std::string& location) const {
    return RouteAt(IndexOf(route, &Route::location, location));
}

bool RouteProgress::IsLocationOpened(const std::string& location) {
    // A location off the route has index -1, which any current index reaches. One that occurs
    // several times opens at its first point.
    return CurrentStepIndex() >= IndexOf(route, &Route::location, location);
}

int RouteProgress::LastPlayedLevel() const {
    return Prefs().GetInt("LastPlayedLevel", firstLocationSceneIndex);
}

void RouteProgress::SetLastPlayedLevel(int sceneIndex) {
    if (sceneIndex >= firstLocationSceneIndex) Prefs().SetInt("LastPlayedLevel", sceneIndex);
}

int RouteProgress::LastPlayedGameLevel() const {
    return Prefs().GetInt("LastPlayedGameLevel", firstLocationSceneIndex);
}

void RouteProgress::SetLastPlayedGameLevel(int sceneIndex) {
    Prefs().SetInt("LastPlayedGameLevel", sceneIndex);
}

int RouteProgress::MaxPlayedLevel() const {
    return Prefs().GetInt("MaxPlayedLevel", firstLocationSceneIndex);
}

void RouteProgress::SetMaxPlayedLevel(int sceneIndex) {
    if (sceneIndex > MaxPlayedLevel()) Prefs().SetInt("MaxPlayedLevel", sceneIndex);
}

// Clearing the cached step makes the next CurrentStep read the preferences again. Were the old
// step still stored there, RestoreStep would bring it back. The highest level played is not reset
// here and relies on the wipe.
void RouteProgress::ResetProgress() {
    SetLastPlayedLevel(firstLocationSceneIndex);
    SetLastPlayedGameLevel(firstLocationSceneIndex);
    currentStep.clear();
    currentStepIndex = -1;
}

} // namespace fennow
