/*
 * Builds tweens and hands them to the engine's list. Most pass a `begin` function that reads the
 * starting value from the object and returns the function that applies a share of the way, so the
 * start is read when `begin` is called, not when the tween is requested. The handle holds only a
 * weak pointer: its methods do nothing once the state is gone, and the setters return a copy for
 * chaining.
 */
#include "engine/motion/Tween.h"

#include "engine/Engine.h"
#include "engine/assets/Numbers.h"
#include "engine/motion/Opacity.h"

namespace engine {
namespace {

using Apply = TweenState::Apply;

/// Unlike Lerp it may overshoot, and it lands exactly.
template <class T>
T Between(T from, T to, float share) {
    // At a share of 1 the first term vanishes, whereas `from + (to - from)` could miss the target
    // by rounding.
    return from * (1 - share) + to * share;
}

Tween Run(TweenState tween) {
    return Engine::Current().tweens.Add(std::move(tween));
}

// Serves any property of the rectangle that has a getter and a setter of Vec2.
Tween TweenRectangle(const Ref<Object>& object, Vec2 (Rectangle::*get)() const, void (Rectangle::*set)(Vec2), Vec2 to,
                     float seconds) {
    const auto begin = [=](Object& target) -> Apply {
        Rectangle& rect = target.Rect();
        // Holds a reference into the object, so it must not be called after the object is gone.
        return [&rect, set, to, from = (rect.*get)()](float share) { (rect.*set)(Between(from, to, share)); };
    };
    return Run({object, seconds, begin});
}

/// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> Jolts(int count, float strength, float randomness) {
    // The list holds `count` jolts between two zeros, which makes `count + 1` legs to travel.
    std::vector<Vec2> jolts{{}};
    float degrees = Dice().Float(0, 360);
    for (int i = 0; i < count; ++i) {
        // With four jolts and a strength of 10 the reaches are 10, 7.5, 5 and 2.5.
        const float reach = strength * static_cast<float>(count - i) / static_cast<float>(count);
        jolts.push_back(Vec2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * reach);
        // Half a turn points the next jolt against this one, before the random deviation.
        degrees += 180 + Dice().Float(-randomness, randomness);
    }
    jolts.emplace_back();
    return jolts;
}

} // namespace

Tween Tween::Delay(float seconds) const {
    if (const auto tween = state.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopStyle style) const {
    if (const auto tween = state.lock()) {
        tween->loops = count;
        tween->loopStyle = style;
    }
    return *this;
}

Tween Tween::Easing(Ease ease) const {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::OnComplete(Component* listener, std::function<void()> call) const {
    if (const auto tween = state.lock()) {
        // There is one listener and one call; setting them again replaces the earlier pair.
        tween->listener = listener;
        tween->onComplete = std::move(call);
    }
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) tween->Kill();
}

Tween TweenPosition(const Ref<Object>& object, Vec2 to, float seconds) {
    return TweenRectangle(object, &Rectangle::Position, &Rectangle::SetPosition, to, seconds);
}

Tween TweenWorldPosition(const Ref<Object>& object, Vec2 to, float seconds) {
    return TweenRectangle(object, &Rectangle::WorldPosition, &Rectangle::SetWorldPosition, to, seconds);
}

Tween TweenScale(const Ref<Object>& object, Vec2 to, float seconds) {
    return TweenRectangle(object, &Rectangle::Scale, &Rectangle::SetScale, to, seconds);
}

Tween TweenScale(const Ref<Object>& object, float to, float seconds) {
    return TweenScale(object, Vec2{to, to}, seconds);
}

Tween TweenRotationBy(const Ref<Object>& object, float degrees, float seconds) {
    const auto begin = [degrees](Object& target) -> Apply {
        Rectangle& rect = target.Rect();
        // Adds to the starting angle instead of heading for a final one, so 720 degrees really
        // makes two turns.
        return [&rect, degrees, from = rect.Rotation()](float share) { rect.SetRotation(from + degrees * share); };
    };
    return Run({object, seconds, begin});
}

Tween TweenAlpha(const Ref<Object>& object, float to, float seconds) {
    const auto begin = [to](Object& target) -> Apply {
        // Looks the opacity up at each step instead of keeping a reference, so the tween goes on
        // correctly with a Group that is added while it runs.
        return [&target, to, from = OpacityOf(target)](float share) { OpacityOf(target) = Between(from, to, share); };
    };
    return Run({object, seconds, begin});
}

Tween TweenShake(const Ref<Object>& object, float seconds, float strength, int vibrato, float randomness) {
    constexpr int mostJolts = 1000;
    // Half a second at a vibrato of 10 makes 5 jolts. The limits guarantee a there and back for
    // very short shakes and bound the list for long ones.
    const int count = std::clamp(RoundToInt(seconds * static_cast<float>(vibrato)), 2, mostJolts);
    const auto begin = [=](Object& target) -> Apply {
        return [&target, count, jolts = Jolts(count, strength, randomness), applied = Vec2{}](float share) mutable {
            // With 5 jolts there are 6 legs, so a share of 0.75 is place 4.5, halfway from entry 4
            // to entry 5. At a share of 1 the index is held at 5, and the leg ends on the closing
            // zero.
            const float place = Clamp01(share) * static_cast<float>(count + 1);
            const auto index = static_cast<std::size_t>(std::min(FloorToInt(place), count));
            const Vec2 offset = Between(jolts[index], jolts[index + 1], place - static_cast<float>(index));
            // Moves by the difference only, so other movement of the object is kept and the final
            // zero takes back just the shake.
            target.Rect().Move(offset - std::exchange(applied, offset));
        };
    };
    // Linear, because the default easing would crowd the jolts together at the start.
    return Run(
        {.object = object, .seconds = seconds, .begin = begin, .completesWhenKilled = true, .ease = Ease::Linear});
}

Tween TweenValue(const Ref<Object>& object, float seconds, std::function<void(float)> apply) {
    // Without a `begin` no starting value is read; the caller's function gets the share directly.
    return Run({.object = object, .seconds = seconds, .apply = std::move(apply)});
}

void KillTweens(const Ref<Object>& object) {
    Engine::Current().tweens.KillAllOf(object);
}

} // namespace engine
