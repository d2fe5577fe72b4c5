#pragma once

#include "core/Prelude.h"

#include <map>

namespace fennow {

/// The options of a program. Every mistake throws, with one line that names the option.
class CommandLine final {
public:
    CommandLine(std::vector<std::string> arguments, const std::vector<std::string_view>& switches,
                const std::vector<std::string_view>& optionsWithValue);

    bool Has(const std::string& option) const { return given.contains(option); }
    std::optional<std::string> Text(const std::string& option) const;
    int Number(const std::string& option, int fallback) const;
    /// Written as WIDTHxHEIGHT.
    Vec2 Size(const std::string& option, Vec2 fallback) const;

private:
    std::map<std::string, std::string> given;
};

/// The whole of a `main`: answers --help and --version, else calls the program, and turns a failure into one line on
/// standard error. Gives the exit code.
int RunProgram(std::vector<std::string> arguments, const std::vector<std::string_view>& switches,
               const std::vector<std::string_view>& optionsWithValue, std::string_view usage,
               int (*program)(const CommandLine&));

} // namespace fennow
