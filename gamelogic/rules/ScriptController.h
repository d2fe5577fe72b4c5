#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"

namespace fennow {

/// A group of animated objects that one rule action fades, starts, stops or switches together.
class ScriptController final : public Component {
public:
    static void Describe(Schema<ScriptController>& schema);

    /// A fade to 0 stops the animations; after any other they start afresh.
    void SetAlpha(float value, float duration);
    void StartAnimation();
    void StopAnimation();
    void SetType(GameSettings::ItemType type);
    /// Tells the rules, once in the group's life, when every object's animation has ended.
    void CheckForEndOfAllAnimations();
    /// Always begins from nothing, whatever the opacity before.
    static Routine ChangeAlpha(Ref<Object> item, float value, float duration);

    std::vector<Ref<Object>> scriptObjects;
    bool isEnded = false;
};

} // namespace fennow
