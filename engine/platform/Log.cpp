/*
 * Passes each message to one replaceable sink and then to the registered listeners, in the order
 * of their registration. Both live in function-level statics without a lock, so logging and
 * registering must stay on one thread.
 */
#include "engine/platform/Log.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    std::string line = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    line.append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Built on first use, so logging works even while other files' globals are still being
// constructed.
LogSink& CurrentSink() {
    static LogSink sink = WriteToStandardError;
    return sink;
}

std::vector<const LogSink*>& Listeners() {
    static std::vector<const LogSink*> listeners;
    return listeners;
}

} // namespace

void Log(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
    for (const LogSink* listener : Listeners()) (*listener)(level, message);
}

void LogInfo(std::string_view message) {
    Log(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    Log(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    Log(LogLevel::Error, message);
}

LogSink SetLogSink(LogSink sink) {
    // An empty function would throw when called, so the default takes its place.
    return std::exchange(CurrentSink(), sink ? std::move(sink) : LogSink(WriteToStandardError));
}

LogListener::LogListener(LogSink hear) : listener(std::move(hear)) {
    // The list holds this member's address, which is why a listener must not be copied and removes
    // itself when destroyed.
    Listeners().push_back(&listener);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &listener);
}

} // namespace engine
