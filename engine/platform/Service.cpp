/*
 * Steps posted from any thread queue up under a mutex, and `Pump` runs them in the order of
 * posting.
 */
#include "engine/platform/Service.h"

#include <mutex>
#include <vector>

namespace engine {

struct Service::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> steps;

    std::vector<std::function<void()>> TakeAll() {
        const std::scoped_lock lock(mutex);
        return std::exchange(steps, {});
    }
};

Service::Service() : mailbox(std::make_unique<Mailbox>()) {}

Service::~Service() = default;

void Service::Pump() {
    if (held) return;
    // The lock is released before the first step runs, so a step may post another, which then
    // waits for the next pump.
    for (const auto& step : mailbox->TakeAll()) step();
}

void Service::Post(std::function<void()> step) {
    const std::scoped_lock lock(mailbox->mutex);
    mailbox->steps.push_back(std::move(step));
}

} // namespace engine
