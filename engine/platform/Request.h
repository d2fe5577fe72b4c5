#pragma once

#include <memory>
#include <optional>
#include <utility>

namespace engine {

/// A question put to a service. A routine waits for `IsDone()` and then reads `Result()`; since nothing calls
/// back, the asker may disappear at any time. Main thread only.
template <class Value>
class Request final {
public:
    bool IsDone() const { return result.has_value(); }
    /// Throws while the request is not done.
    const Value& Result() const { return result.value(); }

    /// For the service that answers.
    void Finish(Value value) { result = std::move(value); }

private:
    std::optional<Value> result;
};

template <class Value>
using Pending = std::shared_ptr<Request<Value>>;

template <class Value>
Pending<Value> MakeRequest() {
    return std::make_shared<Request<Value>>();
}

} // namespace engine
