#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that runs jobs in order. Jobs must not throw or log.
/// Declare it after the members that its jobs use, so that it is destroyed before them.
class Worker final {
public:
    Worker();
    /// Finishes all jobs first.
    ~Worker();

    void Add(std::function<void()> job);
    /// Returns when all jobs are finished.
    void Wait();

private:
    void Run();

    std::mutex mutex;
    std::condition_variable changed;
    /// The running job stays at the front until it is finished.
    std::deque<std::function<void()>> jobs;
    bool stopping = false;
    std::thread thread;
};

} // namespace engine
