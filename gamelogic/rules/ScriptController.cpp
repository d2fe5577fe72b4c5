/*
 * Fades a group of scene objects and drives their animations and item types. A fade runs one
 * ChangeAlpha routine per member; a fade to 0 first stops the animations, one to a higher value
 * starts them again by a delayed call. Members are read anew through Each at every call, so the
 * list may hold objects that have since gone. The end of the animations is reported to the rules
 * once, guarded by isEnded.
 */
#include "gamelogic/rules/ScriptController.h"

#include "engine/scene/Schema.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/items/Touchable.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/Steps.h"

namespace fennow {

namespace {

constexpr float pauseBeforeRestart = 0.1f;

/// The components of the members that are left: one that the player has found is gone.
template <class T>
std::vector<Ref<T>> Each(const std::vector<Ref<Object>>& members) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& member : members)
        if (member && member->Get<T>()) found.push_back(member->Get<T>());
    return found;
}

} // namespace

void ScriptController::Describe(Schema<ScriptController>& schema) {
    schema.Field("scriptObjects", &ScriptController::scriptObjects);
}

void ScriptController::SetAlpha(float value, float duration) {
    if (value == 0) StopAnimation();
    for (const Ref<Object>& member : scriptObjects) Start(ChangeAlpha(member, value, duration));
    // The restart waits for the fade's nominal length and a short pause: a fade of 0.5 s restarts
    // the animations after 0.6 s.
    if (value > 0) CallLater(duration + pauseBeforeRestart, &ScriptController::StartAnimation);
}

void ScriptController::StartAnimation() {
    for (const auto& animation : Each<AnimatedItemController>(scriptObjects)) animation->triggerActive = true;
}

void ScriptController::StopAnimation() {
    for (const auto& animation : Each<AnimatedItemController>(scriptObjects)) animation->StopRoutines();
    for (const auto& item : Each<PickItem>(scriptObjects)) SetTouchable(item->Owner(), false);
    // StartAnimation does not undo this: the items stay latent until SetType gives them another
    // type.
    SetType(GameSettings::ItemType::latent);
}

void ScriptController::SetType(GameSettings::ItemType type) {
    for (const auto& item : Each<PickItem>(scriptObjects)) item->type = type;
}

void ScriptController::CheckForEndOfAllAnimations() {
    if (isEnded) return;
    // Members without an animation do not count, so a group with none at all reports its end at
    // the first check.
    for (const auto& animation : Each<AnimatedItemController>(scriptObjects))
        if (!animation->isEnded) return;
    GamePlayManager::Report(Rule::ET_didScriptFinished, Name());
    isEnded = true;
}

Routine ScriptController::ChangeAlpha(Ref<Object> item, float value, float duration) {
    const Ref<Image> picture = item ? item->Get<Image>() : nullptr;
    const int steps = StepsFor(duration);
    for (int done = 0; done < steps && picture; ++done) {
        // With done + 1 the last step lands exactly on the value: 0.5 s makes 30 steps, from value
        // / 30 up to value. A duration of 0 still makes one step, which sets the value outright.
        picture->color.a = value * static_cast<float>(done + 1) / static_cast<float>(steps);
        co_await NextStep();
    }
}

} // namespace fennow
