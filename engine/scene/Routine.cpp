/*
 * Ties coroutines to the state that the scheduler works from. A co_await on a Wait copies it into
 * the routine's RoutineState with the current frame and time, which Scheduler::IsDue compares with
 * the clock. Handles share that state, so Pause and Resume merely set a flag that IsDue reads.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

namespace engine {

void Routine::promise_type::unhandled_exception() const {
    try {
        // The current exception has no name here; throwing it again lets the handler below read
        // its message.
        throw;
    } catch (const std::exception& failure) {
        state->error = failure.what();
    }
}

void Wait::await_suspend(Routine::Frame frame) const {
    RoutineState& state = *frame.promise().state;
    state.wait = *this;
    state.waitingSinceFrame = state.clock->frame;
    state.waitingSince = state.clock->now;
}

bool RoutineHandle::IsRunning() const {
    return state && !state->ended && !state->paused;
}

bool RoutineHandle::IsPaused() const {
    return state && !state->ended && state->paused;
}

std::optional<std::string> RoutineHandle::Error() const {
    return state ? state->error : std::nullopt;
}

void RoutineHandle::Pause() const {
    if (state) state->paused = true;
}

void RoutineHandle::Resume() const {
    if (state) state->paused = false;
}

void RoutineHandle::Stop() const {
    if (state) state->End();
}

Wait NextFrame() {
    return Wait();
}

Wait EndOfFrame() {
    return Wait(Wait::Moment::EndOfFrame);
}

Wait Seconds(float seconds) {
    return Wait(Wait::Moment::Frame, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(Wait::Moment::Frame, 0, std::move(condition));
}

Wait Finished(const RoutineHandle& routine) {
    // IsRunning is also false during a pause, so both are asked: a paused routine has not ended.
    return Until([routine] { return !routine.IsRunning() && !routine.IsPaused(); });
}

} // namespace engine
