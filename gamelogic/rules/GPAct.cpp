/*
 * Ties a rule's action to the object whose event fired it, and tells from the action table and the
 * two ids what the action works on.
 */
#include "gamelogic/rules/GPAct.h"

#include "core/VraUtils.h"
#include "gamelogic/rules/actions/ActionTable.h"

namespace fennow {

GPAct::GPAct(std::shared_ptr<const GPAction> action, std::string source)
    : targetAction(std::move(action)), sourceItemId(std::move(source)) {
    // Reads the members, since both parameters have been moved from by now.
    VraUtils::VraDebugOut("GPAct: source: " + sourceItemId + ", action: " + targetAction->Description());
}

bool GPAct::IsItemRequired() const {
    return actions::KindOf(targetAction->type).actor != actions::Actor::Name;
}

const std::string& GPAct::ActorName() const {
    return targetAction->actorId.empty() ? sourceItemId : targetAction->actorId;
}

} // namespace fennow
