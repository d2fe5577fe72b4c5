#pragma once

#include "engine/motion/Tween.h"

namespace engine {

struct TweenState {
    using Apply = std::function<void(float share)>;

    Ref<Object> object;
    float seconds = 0;
    /// Called when the delay is over, so that it can note where the object starts from.
    std::function<Apply(Object&)> begin;
    Apply apply;
    bool completesWhenKilled = false;
    float delay = 0;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    Ease ease = Ease::Out;
    Ref<Component> listener;
    std::function<void()> onComplete;
    double elapsed = 0;
    bool ended = false;

    bool IsRunning() const { return !ended && object; }
    void Kill();
};

/// Holds the running tweens and takes them through each frame.
class TweenRunner final {
public:
    Tween Add(TweenState tween);
    void Advance(float seconds);
    void KillAllOf(const Ref<Object>& object);

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

} // namespace engine
