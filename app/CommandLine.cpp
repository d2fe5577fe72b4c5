/*
 * Turns raw arguments into a checked map of options and wraps a program's `main`. RunProgram
 * answers help and version first, then builds a CommandLine, whose constructor rejects unknown
 * options and missing values, and passes it to the program callback. The getters convert the
 * stored text on demand, so a malformed number or size surfaces only when it is asked for.
 */
#include "app/CommandLine.h"

#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"

#include <iostream>
#include <stdexcept>

namespace fennow {

CommandLine::CommandLine(std::vector<std::string> arguments, const std::vector<std::string_view>& switches,
                         const std::vector<std::string_view>& optionsWithValue) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        const bool takesValue = std::ranges::count(optionsWithValue, option) > 0;
        if (!takesValue && std::ranges::count(switches, option) == 0)
            throw std::runtime_error("Unknown option " + option + "; --help lists the options");
        if (takesValue && i + 1 == arguments.size()) throw std::runtime_error(option + " needs a value");
        // The index steps over the value, so it is not read as an option even when it looks like
        // one: `--data --dev` stores `--dev` as the value of `--data`. A repeated option keeps its
        // last value.
        given[option] = takesValue ? arguments[++i] : "";
    }
}

std::optional<std::string> CommandLine::Text(const std::string& option) const {
    return Has(option) ? std::optional(given.at(option)) : std::nullopt;
}

int CommandLine::Number(const std::string& option, int fallback) const {
    if (!Has(option)) return fallback;
    // The fallback serves only an absent option; a value that does not parse throws.
    const auto number = TryParseInt(given.at(option));
    if (!number) throw std::runtime_error(option + " needs a whole number, not " + given.at(option));
    return *number;
}

Vec2 CommandLine::Size(const std::string& option, Vec2 fallback) const {
    if (!Has(option)) return fallback;
    constexpr int longestSide = 16384;
    const std::vector<std::string> sides = Split(given.at(option), 'x');
    const int width = TryParseInt(sides.front()).value_or(0);
    const int height = TryParseInt(sides.back()).value_or(0);
    // With a single part, front and back are the same text, so the count must be checked too. A
    // side that did not parse became 0 and fails the lower limit, while 16384 itself still passes.
    if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > longestSide)
        throw std::runtime_error(option + " needs a size such as 1280x720, not " + given.at(option));
    return {static_cast<float>(width), static_cast<float>(height)};
}

int RunProgram(std::vector<std::string> arguments, const std::vector<std::string_view>& switches,
               const std::vector<std::string_view>& optionsWithValue, std::string_view usage,
               int (*program)(const CommandLine&)) {
    // Both options are taken out before parsing, so they work even beside arguments that would
    // throw. Help wins over version.
    const bool wantsHelp = std::erase(arguments, "--help") > 0;
    if (wantsHelp || std::erase(arguments, "--version") > 0) {
        std::cout << (wantsHelp ? usage : "Fennow Manor " FENNOW_VERSION "\n");
        return EXIT_SUCCESS;
    }
    try {
        // The options are parsed inside the try, so a bad option ends in the same way as a failure
        // of the program itself.
        return program(CommandLine(std::move(arguments), switches, optionsWithValue));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace fennow
