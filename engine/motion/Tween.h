#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace engine {

struct TweenState;

enum class LoopStyle { Restart, BackAndForth };

/// Controls a change over time: `TweenScale(star, 1, 0.3f).Delay(1).OnComplete(this, [this] { Next(); })`.
///
/// A tween starts from what its object is like when the delay is over. It runs whether or not the object is shown and
/// whether or not a handle is kept, and ends with its object. An empty handle counts as a tween that has ended.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> started) : state(std::move(started)) {}

    Tween Delay(float seconds) const;
    /// How often it plays in all; each way counts once.
    Tween Loops(int count, LoopStyle style = LoopStyle::Restart) const;
    /// `Ease::Out` unless set.
    Tween Easing(Ease ease) const;
    /// Not called for a killed tween, nor once `listener` is gone.
    Tween OnComplete(Component* listener, std::function<void()> call) const;

    bool IsRunning() const;
    /// Leaves the object as it is now.
    void Kill() const;

private:
    std::weak_ptr<TweenState> state;
};

/// To an anchored position.
Tween TweenPosition(const Ref<Object>& object, Vec2 to, float seconds);
Tween TweenWorldPosition(const Ref<Object>& object, Vec2 to, float seconds);
Tween TweenScale(const Ref<Object>& object, Vec2 to, float seconds);
Tween TweenScale(const Ref<Object>& object, float to, float seconds);
/// Anticlockwise, and by more than a full turn if asked.
Tween TweenRotationBy(const Ref<Object>& object, float degrees, float seconds);
/// The opacity of the object's Group or, without one, of its Graphic.
Tween TweenAlpha(const Ref<Object>& object, float to, float seconds);
/// Jolts the anchored position by up to `strength` units, `vibrato` times a second and ever more weakly, and puts it
/// back, also when killed. Each jolt goes against the last, give or take `randomness` degrees.
Tween TweenShake(const Ref<Object>& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
/// Anything else: `apply` is given the eased share of the way, from 0 to 1.
Tween TweenValue(const Ref<Object>& object, float seconds, std::function<void(float)> apply);

/// Kills every tween of the object; nothing for an empty handle.
void KillTweens(const Ref<Object>& object);

} // namespace engine
