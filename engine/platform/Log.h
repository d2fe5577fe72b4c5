#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Hands one message to the sink. Logging belongs to the main thread: workers report back instead.
void Log(LogLevel level, std::string_view message);
void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Sends all later messages to `sink`; an empty one brings back standard error.
/// Returns the sink that it replaces, never empty, so that the new one can pass messages on.
LogSink SetLogSink(LogSink sink);

/// Hears every message, beside the sink, for as long as it lives.
class LogListener final {
public:
    explicit LogListener(LogSink hear);
    ~LogListener();
    LogListener(const LogListener&) = delete;

private:
    LogSink listener;
};

} // namespace engine
