#pragma once

#include "engine/platform/Request.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

/// The result of a request that can only succeed or fail.
struct Outcome {
    /// Empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
};

/// Base of the services that answer later. It gives them all the same timing: a request is never done within
/// the call that makes it, and becomes done only in `Pump`, on the main thread.
class Service {
public:
    Service();
    virtual ~Service();

    /// Hands out the answers that are ready.
    virtual void Pump();
    /// While held, answers pile up unseen, as they would behind a very slow connection.
    void HoldAnswers(bool hold) { held = hold; }

protected:
    /// Runs `step` in the next `Pump`. Any thread may call this.
    void Post(std::function<void()> step);

    /// Finishes `request` in the next `Pump`. Any thread may call this.
    template <class Value>
    void Answer(const Pending<Value>& request, Value value) {
        Post([request, value = std::move(value)]() mutable { request->Finish(std::move(value)); });
    }

    /// A request whose answer is known already.
    template <class Value>
    Pending<Value> Answered(Value value) {
        auto request = MakeRequest<Value>();
        Answer(request, std::move(value));
        return request;
    }

private:
    struct Mailbox;
    std::unique_ptr<Mailbox> mailbox;
    bool held = false;
};

} // namespace engine
