/*
 * Collects work, then runs it on several threads that draw indexes from one shared counter, so a
 * long job does not hold up the others.
 */
#include "tools/art/support/Jobs.h"

#include <fmt/core.h>

#include <atomic>
#include <thread>

namespace art {

void Jobs::Add(fs::path source, std::function<void()> work) {
    jobs.push_back({std::move(source), std::move(work)});
}

bool Jobs::Run(unsigned threads) {
    std::atomic<size_t> next = 0;
    std::atomic<bool> succeeded = true;
    const auto drain = [&] {
        // The increment is atomic, so each index goes to one thread. The vector itself is read
        // without a lock, so work must not call Add.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            try {
                jobs[index].work();
            } catch (const std::exception& error) {
                fmt::print(stderr, "{}: error: {}\n", jobs[index].source.string(), error.what());
                succeeded = false;
            }
        }
    };
    std::vector<std::thread> workers;
    // Counting starts at 1 because the calling thread drains too.
    for (unsigned count = 1; count < threads; ++count) workers.emplace_back(drain);
    drain();
    for (std::thread& worker : workers) worker.join();
    jobs.clear();
    return succeeded;
}

} // namespace art
