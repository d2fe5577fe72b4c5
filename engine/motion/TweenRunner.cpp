/*
 * Takes tweens through time. Add lists a state and makes a Tween from it, Advance steps each
 * running state once a frame, and ended states leave the list after the pass. Completion, Kill and
 * an exception all meet in the `ended` flag, which is why completion is reported at most once.
 */
#include "engine/motion/TweenRunner.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

void Step(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    const double played = tween.elapsed - tween.delay;
    if (played < 0) return;
    if (!tween.apply) tween.apply = tween.begin(*tween.object);

    const int loops = std::max(tween.loops, 1);
    const double laps = tween.seconds > 0 ? played / tween.seconds : loops;
    // A length of zero ends even an endless tween in its first step, and keeps the division above
    // from running.
    const bool done = laps >= loops && (tween.loops != Tween::forever || tween.seconds <= 0);
    const double lap = done ? loops - 1 : std::floor(laps);
    const float share = done ? 1 : static_cast<float>(laps - lap);
    // Odd laps run backwards. With 2 loops of 0.5 seconds, 0.6 seconds played make 1.2 laps: lap
    // 1, share 0.2, shown as 0.8.
    const bool returning = tween.loopStyle == LoopStyle::BackAndForth && std::fmod(lap, 2) == 1;
    tween.apply(Eased(tween.ease, returning ? 1 - share : share));

    // The apply call above may itself have killed the tween; the exchange then keeps the listener
    // from hearing of a completion.
    if (!done || std::exchange(tween.ended, true)) return;
    if (tween.listener) Guarded(*tween.listener, tween.onComplete);
}

} // namespace

void TweenState::Kill() {
    // During the delay `apply` is still empty, so a tween killed then leaves its object untouched.
    if (!std::exchange(ended, true) && object && apply && completesWhenKilled) apply(1);
}

Tween TweenRunner::Add(TweenState tween) {
    if (!tween.object) ThrowEmptyRef(typeid(Object*));
    return Tween(tweens.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

void TweenRunner::Advance(float seconds) {
    // A copy, since a completion may start further tweens; those begin in the next frame.
    for (const auto& tween : std::vector(tweens)) {
        try {
            if (tween->IsRunning()) Step(*tween, seconds);
        } catch (const std::exception& failure) {
            tween->ended = true;
            LogError((tween->object ? tween->object->Path() : "A tween") + ": " + failure.what());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

void TweenRunner::KillAllOf(const Ref<Object>& object) {
    for (const auto& tween : tweens)
        if (tween->object == object) tween->Kill();
}

} // namespace engine
