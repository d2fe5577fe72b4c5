#include "engine/platform/Log.h"

#include <cstdio>
#include <string>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view message) {
    std::string line = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    line.append(message).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

LogSink& CurrentSink() {
    static LogSink sink = WriteToStandardError;
    return sink;
}

} // namespace

void Log(LogLevel level, std::string_view message) {
    CurrentSink()(level, message);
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
    return std::exchange(CurrentSink(), sink ? std::move(sink) : LogSink(WriteToStandardError));
}

} // namespace engine
