#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Counts.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/actions/Effects.h"

namespace fennow::actions {

namespace {

/// Whether going to the target is the route's next step. From its last point, any way out is.
bool FollowsRoute(AppController& app, const std::string& target) {
    const auto next = static_cast<std::size_t>(app.CurrentStepIndex()) + 1;
    return next >= app.route.size() || app.route[next].location == target;
}

void PayForCurrentStep(AppController& app) {
    const Route* point = app.GetRouteByStep(app.CurrentStep());
    if (point && !HelpFunctions::IsLocationPaid(point->location) && app.ShowEndscreen(point->location))
        HelpFunctions::PayForLocation(point->location);
}

void SetLocationUnlocked(const Cue& cue, bool unlocked) {
    Prefs().SetInt("location_" + cue.action.actorId + "_unlocked", unlocked ? 1 : 0);
}

} // namespace

void Complete(const Cue&) {
    if (const Ref<LevelEnd> end = Find<LevelEnd>("GameController")) end->DialogTrue();
}

void OpenTarget(const Cue& cue) {
    AppController& app = *AppController::Instance;
    GamePlayManager::Report(Rule::ET_didSceneCompleted);
    HelpFunctions::SetStarsForLevel(HelpFunctions::GetSceneName(), 1);
    if (app.MaxPlayedLevel() <= app.LastPlayedLevel()) app.SetMaxPlayedLevel(Stepped(app.LastPlayedLevel()));

    if (!app.CheckOnRoute()) {
        PayForCurrentStep(app);
    } else if (FollowsRoute(app, cue.name)) {
        const int loadScreen = HelpFunctions::GetSceneCountInGame() - 1;
        if (!app.SetCurrentStep()) return app.MoveToLevel(loadScreen);
        PayForCurrentStep(app);
    }
    app.MoveToLevel(menuSceneIndex, false, cue.name);
}

void RunRule(const Cue& cue) {
    // Only the action's own actor names the rule to call. The event's item, which other actions fall back on, is no
    // rule's name: in a rule named like its item the call would reach the calling rule itself, for ever, and without
    // any name it would reach whichever unnamed rule comes first.
    if (cue.action.actorId.empty()) return VraUtils::VraDebugWarning("GamePlay: runrule names no rule, so none is run");
    VraUtils::VraDebugOut("GamePlay is going to run rule: " + cue.name);
    GamePlayManager::Report(Rule::ET_callRule, cue.name);
}

void SetFlag(const Cue& cue) {
    VraUtils::VraDebugOut("Set flag: " + cue.name);
    GamePlayManager::Instance->SetFlag(cue.name);
}

void SetPersistentFlag(const Cue& cue) {
    VraUtils::VraDebugOut("Set persistent flag: " + cue.name);
    GamePlayManager::Instance->SetPersistentFlag(cue.name);
}

void ClearFlag(const Cue& cue) {
    VraUtils::VraDebugOut("Clear flag: " + cue.name);
    GamePlayManager::Instance->ClearFlag(cue.name);
}

void StopSceneTimer(const Cue&) {
    HelpFunctions::PauseGame(true);
}

void LockLocation(const Cue& cue) {
    SetLocationUnlocked(cue, false);
}

void UnlockLocation(const Cue& cue) {
    SetLocationUnlocked(cue, true);
}

} // namespace fennow::actions
