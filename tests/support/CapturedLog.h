/*
 * Diverts the log into a vector until destruction, when the earlier sink returns.
 */
#pragma once

#include "engine/platform/Log.h"

#include <string>
#include <vector>

/// Collects what is logged while it lives.
class CapturedLog final {
public:
    CapturedLog()
        : earlier(engine::SetLogSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
    ~CapturedLog() { engine::SetLogSink(earlier); }

    // Stands before `earlier`, whose initializer installs the sink that writes here.
    std::vector<std::string> lines;

private:
    engine::LogSink earlier;
};
