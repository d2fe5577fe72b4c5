#pragma once

#include "core/Prelude.h"

#include <initializer_list>
#include <map>

namespace fennow {

/// The options of a program. Every mistake throws, with one line that names the option.
class CommandLine final {
public:
    CommandLine(std::vector<std::string> arguments, std::initializer_list<std::string_view> switches,
                std::initializer_list<std::string_view> optionsWithValue);

    bool Has(const std::string& option) const { return given.contains(option); }
    std::optional<std::string> Text(const std::string& option) const;
    int Number(const std::string& option, int fallback) const;
    /// Written as WIDTHxHEIGHT.
    Vec2 Size(const std::string& option, Vec2 fallback) const;

private:
    std::map<std::string, std::string> given;
};

} // namespace fennow
