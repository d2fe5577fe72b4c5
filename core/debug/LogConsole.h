#pragma once

#include <string>
#include <string_view>

namespace fennow {

/// The end of the log, once with every message and once with only the warnings and errors.
struct LogConsole {
    static constexpr std::size_t maxLogChars = 5000;

    void Add(std::string_view message, bool isProblem);

    std::string myLog = "*begin log";
    std::string myErrorLog = "*begin log";
};

} // namespace fennow
