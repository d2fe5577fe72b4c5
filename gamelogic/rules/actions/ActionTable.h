#pragma once

#include "gamelogic/rules/GPAction.h"

namespace fennow::actions {

/// An action at the moment at which it takes effect.
struct Cue {
    const GPAction& action;
    /// The actor's name, and the scene object of that name if the action works on one.
    std::string name;
    Ref<Object> actor;
    /// The action's own, or else the default of its kind.
    float duration;
};

/// What the actor attribute of an action stands for.
enum class Actor { Name, Object, ObjectOrStory };

/// All that sets one type of action apart from the others.
struct Kind {
    GPAction::ActType type;
    Actor actor;
    /// Null for a type that rule files may use but that does nothing.
    void (*effect)(const Cue& cue) = nullptr;
    float defaultDuration = GPAction::defaultDuration;
};

const Kind& KindOf(GPAction::ActType type);

} // namespace fennow::actions
