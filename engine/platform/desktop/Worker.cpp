/*
 * Runs queued jobs in turn on one thread, with one condition variable announcing both new and
 * finished jobs.
 */
#include "engine/platform/desktop/Worker.h"

namespace engine {

Worker::Worker() : thread([this] { Run(); }) {}

Worker::~Worker() {
    // Stopping is itself a job, so those queued earlier still run and only the worker's thread
    // touches the flag.
    Add([this] { stopping = true; });
    thread.join();
}

void Worker::Add(std::function<void()> job) {
    const std::scoped_lock lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

void Worker::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return jobs.empty(); });
}

void Worker::Run() {
    std::unique_lock lock(mutex);
    while (!stopping) {
        changed.wait(lock, [this] { return !jobs.empty(); });
        const std::function<void()> job = std::move(jobs.front());
        lock.unlock();
        job();
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

} // namespace engine
