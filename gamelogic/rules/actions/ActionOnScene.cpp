#include "core/VraUtils.h"
#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/actions/ActionTable.h"
#include "gamelogic/rules/actions/LiveModes.h"

namespace fennow {

namespace {

bool LeavesTheLevel(GPAction::ActType type) {
    return type == GPAction::AT_Completed || type == GPAction::AT_CheckCompleted || type == GPAction::AT_OpenTarget;
}

bool ItemsAreLeft() {
    const std::vector<Ref<GameLogicFind>> modes = actions::LiveModes();
    return std::any_of(modes.begin(), modes.end(), [](const auto& mode) { return mode->selectedItemsCount != 0; });
}

void Perform(const GPAct& act) {
    const GPAction& action = *act.targetAction;
    const actions::Kind& kind = actions::KindOf(action.type);
    const actions::Cue cue{.action = action,
                           .name = act.ActorName(),
                           .actor = act.IsItemRequired() ? Find(act.ActorName()) : nullptr,
                           .duration = action.actDuration < 0 ? kind.defaultDuration : action.actDuration};
    if (kind.actor == actions::Actor::Object && !cue.actor)
        VraUtils::VraDebugOut("ERROR::action, can't find objectId: " + cue.name);
    else if (kind.effect)
        kind.effect(cue);
}

} // namespace

Routine GamePlayManager::ActionOnScene(GPAct act, float delay) {
    const Scene scene = Scenes().Active();
    const GPAction::ActType type = act.targetAction->type;
    if (type == GPAction::AT_CheckCompleted) {
        // The find that fired the rule is counted only at the end of its frame.
        co_await NextFrame();
        if (ItemsAreLeft()) co_return;
    }
    if (LeavesTheLevel(type)) HelpFunctions::LockScreen(true);
    co_await Seconds(delay);
    // A rule may fire while the next scene is already loading; its actions are not meant for that scene.
    if (Scenes().Active() == scene) Perform(act);
}

} // namespace fennow
