#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

class Wait;
struct RoutineState;

/// A coroutine that a component runs with Component::Start. It takes its arguments by value.
///
/// Keep each co_await a plain statement whose operands are already named: g++ 12 destroys the temporaries of a busier
/// expression twice.
class [[nodiscard]] Routine {
public:
    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names
    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;
    };
    // NOLINTEND(readability-identifier-naming)
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Frame started) : frame(started) {}
    Frame frame;
};

/// What a routine is waiting for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Moment { Frame, EndOfFrame };

    explicit Wait(Moment when = Moment::Frame, float delay = 0, std::function<bool()> test = {})
        : moment(when), seconds(delay), condition(std::move(test)) {}

    // NOLINTBEGIN(readability-identifier-naming): the language fixes these names
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}
    // NOLINTEND(readability-identifier-naming)

private:
    friend class Scheduler;
    Moment moment;
    float seconds;
    std::function<bool()> condition;
};

/// Controls a started routine. An empty handle counts as a routine that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> started) : state(std::move(started)) {}

    /// Neither ended nor paused.
    bool IsRunning() const;
    bool IsPaused() const;
    /// The message of the exception that ended the routine.
    std::optional<std::string> Error() const;

    void Pause() const;
    void Resume() const;
    void Stop() const;

private:
    std::shared_ptr<RoutineState> state;
};

Wait NextFrame();
/// Resumes after this frame is drawn; when already there, after the next one.
Wait EndOfFrame();
/// Resumes in the first frame at or after the deadline, and never in this one.
Wait Seconds(float seconds);
/// Resumes in the first later frame in which the condition holds. Name the result before awaiting it.
Wait Until(std::function<bool()> condition);
/// Resumes once the other routine has ended.
Wait Finished(const RoutineHandle& routine);

/// Resumes once a request (anything with IsDone) has its answer.
template <class Request>
Wait Answered(const std::shared_ptr<Request>& request) {
    return Until([request] { return request->IsDone(); });
}

} // namespace engine
