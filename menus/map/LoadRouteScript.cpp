/*
 * Jumps to the place that the button's object is named after: a step of the route or, without a
 * route, a location's scene. A visit number typed into the debug panel is stored first, and one
 * that cannot be read cancels the jump.
 */
#include "menus/map/LoadRouteScript.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/debug/DebugManager.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/NumberField.h"
#include "menus/LocationEntry.h"

namespace fennow {
namespace {

/// Stores the visit number typed into the debug panel, if any. False when it is no whole number.
bool TakeTypedPass(const std::string& location) {
    const auto input = DebugManager::Instance ? DebugManager::Instance->passIndexInput : nullptr;
    if (!input || input->Value().empty()) return true;
    const std::optional<int> pass = TryParseInt(input->Value());
    if (!pass) {
        VraUtils::VraDebugWarning("The pass index \"" + input->Value() + "\" is not a whole number");
        return false;
    }
    // Without a location the number is dropped, yet the field is still emptied and the jump goes
    // on.
    if (!location.empty()) Prefs().SetInt("FindGame" + location, Stepped(*pass, -1));
    input->SetValue("");
    Prefs().Save();
    return true;
}

} // namespace

void LoadRouteScript::Describe(Schema<LoadRouteScript>& schema) {
    schema.Handler("OpenRouteLocation", &LoadRouteScript::OpenRouteLocation);
}

void LoadRouteScript::OpenRouteLocation() {
    AppController& app = *AppController::Instance;
    if (!app.hasRoute) {
        if (TakeTypedPass(Name())) app.MoveToLevel(HelpFunctions::GetSceneIndex(Name()), false, Name());
        return;
    }
    // Read before SetCurrentStep, so the typed number is stored for the location that was current
    // until now, not for the step jumped to.
    const Route* before = RunningRoutePoint();
    if (!TakeTypedPass(before ? before->location : "")) return;
    // Has to come before GetLocationOnRoute, whose answer is the location to load.
    app.SetCurrentStep(Name());
    app.MoveToLevel(0, false, app.GetLocationOnRoute(true));
}

} // namespace fennow
