#pragma once

#include "gamelogic/rules/GPAction.h"

namespace fennow {

/// An action bound to one firing of its rule. It keeps the action alive, whatever becomes of the rule.
struct GPAct final {
    GPAct(std::shared_ptr<const GPAction> action, std::string source);

    /// Whether the action works on a scene object, which is looked up just before it runs.
    bool IsItemRequired() const;
    /// The action's own actor or, without one, the object that caused the event.
    const std::string& ActorName() const;

    std::shared_ptr<const GPAction> targetAction;
    std::string sourceItemId;
};

} // namespace fennow
