/*
 * Reads remote values as text and converts them on each call. The numeric and list getters go
 * through `Parsed`, which turns a failed conversion into an exception that names the key, while
 * strings and booleans never fail that way.
 */
#include "core/helpers/Config.h"

#include "core/AppController.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"

#include <fmt/format.h>

namespace fennow::HelpFunctions {
namespace {

template <class Value>
Value Parsed(std::string_view key, std::optional<Value> (*parse)(std::string_view), std::string_view kind) {
    const std::string text = GetStringConfig(key);
    if (const std::optional<Value> value = parse(text)) return *value;
    throw std::runtime_error(fmt::format(R"(the remote value {} is "{}", which is not {})", key, text, kind));
}

std::optional<NumberPairs> TryParsePairs(std::string_view text) {
    NumberPairs pairs;
    // An empty value is a valid list without pairs, not a malformed one.
    if (text.empty()) return pairs;
    for (const std::string& entry : Split(text, ',')) {
        const std::vector<std::string> halves = Split(entry, ':');
        const auto first = TryParseInt(halves.front());
        const auto second = TryParseInt(halves.back());
        // One bad entry rejects the whole list. The size check is needed although both ends parse:
        // "5" would read as 5 and 5, and "1:2:3" as 1 and 3.
        if (halves.size() != 2 || !first || !second) return std::nullopt;
        pairs.emplace_back(*first, *second);
    }
    return pairs;
}

} // namespace

std::string GetStringConfig(std::string_view key) {
    return AppController::Instance->TAGsManager()->getTAGsValue(key).value_or("");
}

int GetIntConfig(std::string_view key) {
    return Parsed(key, TryParseInt, "a whole number");
}

float GetFloatConfig(std::string_view key) {
    return Parsed(key, TryParseLooseFloat, "a number");
}

bool GetBoolConfig(std::string_view key) {
    const std::string text = GetStringConfig(key);
    // Exact and case-sensitive: "True" and "1" are false.
    return text == "true" || text == "yes";
}

NumberPairs GetPairsConfig(std::string_view key) {
    return Parsed(key, TryParsePairs, "a list such as 1:5,2:10");
}

NumberPairs ParsePairs(std::string_view text) {
    if (const std::optional<NumberPairs> pairs = TryParsePairs(text)) return *pairs;
    throw std::runtime_error(fmt::format(R"("{}" is not a list such as 1:5,2:10)", text));
}

int ValueAtThreshold(const NumberPairs& pairs, int number) {
    int value = 0;
    // The last match wins, not the highest threshold, so lists should ascend. With 1:5,2:10 the
    // number 3 gives 10; with 2:10,1:5 it gives 5.
    for (const auto& [threshold, valueFromThere] : pairs)
        if (threshold <= number) value = valueFromThere;
    return value;
}

} // namespace fennow::HelpFunctions
