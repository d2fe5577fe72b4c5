#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Simulated time: it moves only from one frame to the next.
struct FrameClock {
    std::uint64_t frame = 0;
    double now = 0;
    float delta = 0;
    float smoothDelta = 0;

    void Advance(float seconds);
};

struct RoutineState {
    Routine::Frame frame;
    Ref<Component> owner;
    const FrameClock* clock = nullptr;
    Errors errors = Errors::Log;
    Wait wait;
    std::uint64_t waitingSinceFrame = 0;
    double waitingSince = 0;
    bool executing = false;
    bool paused = false;
    bool ended = false;
    std::optional<std::string> error;

    /// A routine that is executing runs on to its next wait and is freed there.
    void End();
};

/// Resumes routines and makes delayed calls when they are due.
class Scheduler final {
public:
    explicit Scheduler(const FrameClock& frameClock) : clock(frameClock) {}
    ~Scheduler();

    RoutineHandle Start(Component& owner, Routine routine, Errors errors);
    void StopAllOf(const Component& owner);
    void CallLater(Component& owner, float seconds, std::function<void()> call);

    void ResumeDue(Wait::Moment moment);
    void MakeDueCalls();

private:
    struct DelayedCall {
        Ref<Component> owner;
        double deadline;
        std::function<void()> call;
    };

    bool HasPassed(double deadline) const;
    bool IsDue(RoutineState& routine, Wait::Moment moment) const;
    static void Resume(RoutineState& routine);

    const FrameClock& clock;
    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<DelayedCall> calls;
};

} // namespace engine
