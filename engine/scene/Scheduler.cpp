/*
 * Runs routines and delayed calls against a clock that moves once per frame. Start runs a routine
 * up to its first wait; after that ResumeDue asks IsDue about each one and resumes those whose
 * wait is over. Ended routines stay listed until the end of ResumeDue, so that stopping one never
 * shifts the list under a loop.
 */
#include "engine/scene/Scheduler.h"

#include <exception>

namespace engine {

void FrameClock::Advance(float seconds) {
    constexpr float longestFrame = 1.f / 3;
    constexpr float smoothing = 0.2f;
    // A frame of 2 seconds counts as a third of one, so simulated time falls behind rather than
    // leaping.
    delta = std::min(seconds, longestFrame);
    // The first frame has no earlier value to blend with; starting from 0 would make it far too
    // small.
    smoothDelta = frame == 0 ? delta : Lerp(smoothDelta, delta, smoothing);
    now += delta;
    ++frame;
}

void RoutineState::End() {
    ended = true;
    // A coroutine cannot be destroyed while it executes; Resume calls End again once it has
    // suspended. Clearing `frame` first keeps a repeated End from destroying it twice.
    if (frame && !executing) std::exchange(frame, nullptr).destroy();
}

Scheduler::~Scheduler() {
    // Handles may outlive the scheduler; this way they see an ended routine.
    for (const auto& routine : routines) routine->End();
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, Errors errors) {
    const auto state = std::make_shared<RoutineState>();
    state->frame = std::exchange(routine.frame, nullptr);
    // Must be set before the first resume, since waits and exceptions are recorded through it.
    state->frame.promise().state = state.get();
    state->owner = &owner;
    state->clock = &clock;
    state->errors = errors;
    routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void Scheduler::StopAllOf(const Component& owner) {
    // The owner must still be alive here: a Ref to one that is gone reads as null and matches
    // nothing.
    for (std::size_t i = 0; i < routines.size(); ++i)
        if (routines[i]->owner == &owner) routines[i]->End();
}

void Scheduler::CallLater(Component& owner, float seconds, std::function<void()> call) {
    calls.push_back({&owner, clock.now + seconds, std::move(call)});
}

void Scheduler::ResumeDue(Wait::Moment moment) {
    // Routines started along the way are appended, and get their turn in the next round.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RoutineState& routine = *routines[i];
        if (IsDue(routine, moment)) Resume(routine);
    }
    std::erase_if(routines, [](const auto& routine) { return routine->ended; });
}

void Scheduler::MakeDueCalls() {
    // Calls added meanwhile go into the emptied list and wait for the next round, even with a
    // delay of 0.
    for (DelayedCall& delayed : std::exchange(calls, {})) {
        if (!delayed.owner) continue;
        if (HasPassed(delayed.deadline))
            Guarded(*delayed.owner, delayed.call);
        else
            calls.push_back(std::move(delayed));
    }
}

bool Scheduler::HasPassed(double deadline) const {
    // Frame times are floats: without the slack a wait of whole frames would now and then take one more.
    constexpr double slack = 1e-6;
    return clock.now + slack >= deadline;
}

bool Scheduler::IsDue(RoutineState& routine, Wait::Moment moment) const {
    const Wait& wait = routine.wait;
    if (routine.ended || routine.paused || wait.moment != moment) return false;
    if (moment == Wait::Moment::EndOfFrame) return true;
    // The frame test makes even a wait of 0 seconds last until the next frame.
    if (routine.waitingSinceFrame == clock.frame || !HasPassed(routine.waitingSince + wait.seconds)) return false;
    if (!wait.condition) return true;
    bool holds = false;
    if (!Guarded(*routine.owner, [&] { holds = wait.condition(); })) routine.End();
    // The condition may itself have stopped this routine, so `ended` is checked again.
    return holds && !routine.ended;
}

void Scheduler::Resume(RoutineState& routine) {
    // Destroyed components keep their memory until the frame is over, so the owner can still be named afterwards.
    const Component& owner = *routine.owner;
    routine.executing = true;
    routine.frame.resume();
    routine.executing = false;
    if (routine.error && routine.errors == Errors::Log) ReportFailure(owner, *routine.error);
    if (routine.ended || routine.frame.done()) routine.End();
}

} // namespace engine
