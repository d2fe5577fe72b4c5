/*
 * Fades and moves scene objects in small steps, one change for each NextStep. SetAlpha first
 * switches the object's emitter and keypoint animation on or off, then fades whatever
 * FadingGraphic picks; MoveBy uses PictureScale to turn picture units into canvas units. Progress
 * is kept in locals, so neither touches the manager's state.
 */
#include "engine/Services.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/ScriptController.h"
#include "gamelogic/rules/Steps.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PuzzleResiser.h"

namespace fennow {

namespace {

/// An image without a sprite is only there to catch the pointer, and must stay unseen.
Ref<Graphic> FadingGraphic(const Ref<Object>& item) {
    if (!item) return nullptr;
    const Ref<Image> picture = item->Get<Image>();
    if (picture && picture->sprite) return picture;
    const Ref<ParticleEmitter> emitter = item->Get<ParticleEmitter>();
    return emitter && emitter->IsEnabled() ? emitter : nullptr;
}

void SetOpacity(const Ref<Object>& item, float alpha) {
    if (const Ref<Graphic> graphic = FadingGraphic(item)) graphic->color.a = alpha;
}

/// Units of the level's canvas to one of its picture.
float PictureScale() {
    const Ref<Object> picture = Find("BackgroundArt");
    if (!picture) return 1;
    return GameLogicPuzzle::Instance ? picture->Get<PuzzleResiser>()->kZoom
                                     : picture->Get<LevelController>()->cummulativeZoom;
}

} // namespace

Routine GamePlayManager::SetAlpha(Ref<Object> item, float alpha, float duration) {
    if (!item) co_return;
    // Done before the fade, so an object with nothing but an emitter vanishes at once when sent to
    // 0: FadingGraphic passes over a disabled emitter.
    if (const Ref<ParticleEmitter> emitter = item->Get<ParticleEmitter>()) emitter->SetEnabled(alpha != 0);
    if (const Ref<AnimatedItemController> animation = item->Get<AnimatedItemController>()) {
        animation->SetEnabled(alpha > 0);
        if (alpha > 0) {
            // Its keypoints decide the opacity from here on.
            animation->triggerActive = true;
            SetOpacity(item, alpha);
            co_return;
        }
        // The keypoint routines must not go on setting the opacity while the fade lowers it.
        animation->StopRoutines();
    }

    const Ref<Graphic> graphic = FadingGraphic(item);
    const float start = graphic ? graphic->color.a : 0;
    const int steps = StepsFor(duration);
    // From 1 to 0 in 4 steps the change is -0.25, which shows 0.75, 0.5, 0.25 and 0.
    const float change = (alpha - start) / static_cast<float>(steps);
    if (const Ref<ScriptController> group = item->Get<ScriptController>()) group->SetAlpha(alpha, duration);
    for (int done = 0; done < steps; ++done) {
        SetOpacity(item, start + change * static_cast<float>(done + 1));
        co_await NextStep();
    }
    // Ends on the exact value, free of the rounding that the steps gather.
    SetOpacity(item, alpha);
}

Routine GamePlayManager::MoveBy(Ref<Object> actor, float dx, float dy, float duration) {
    const int steps = StepsFor(duration);
    // The sign of y flips because the file counts it downwards. At scale 2 and 4 steps, dx 10 and
    // dy 20 give (5, -10) a step.
    const Vec2 step = Vec2{dx, -dy} * PictureScale() / static_cast<float>(steps);
    for (int done = 0; done < steps && actor; ++done) {
        actor->Rect().Move(step);
        co_await NextStep();
    }
}

} // namespace fennow
