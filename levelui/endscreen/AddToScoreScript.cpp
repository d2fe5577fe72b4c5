/*
 * Moves its object to the score's corner in three seconds while it fades out in the first 2.5, and
 * destroys it after four, when both tweens have run out.
 */
#include "levelui/endscreen/AddToScoreScript.h"

#include "core/ui/GUIParameters.h"
#include "engine/motion/Tween.h"

namespace fennow {
namespace {

/// In shares of the screen.
constexpr Vec2 scorePlace{0.88f, 0.95f};
constexpr float fadeSeconds = 2.5f;
constexpr float flightSeconds = 3;
constexpr float lifeSeconds = 4;

} // namespace

void AddToScoreScript::OnStart() {
    const Vec2 screen{GUIParameters::Instance->ScreenWidth(), GUIParameters::Instance->ScreenHeight()};
    Owner()->Destroy(lifeSeconds);
    TweenWorldPosition(Owner(), screen * scorePlace, flightSeconds);
    TweenAlpha(Owner(), 0, fadeSeconds);
}

} // namespace fennow
