/*
 * Parses numbers strictly or loosely and turns floats into text or integers. The loose parser
 * peels off currency and sign, drops the commas, and hands the rest to the strict one; the
 * throwing parsers wrap those that return nothing. The conversions to int first round in their own
 * way and then share one clamping cast.
 */
#include "engine/assets/Numbers.h"

#include "engine/assets/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its plus
    // and is therefore refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    // Stopping early means there is something after the number, so "12px" is refused rather than
    // read as 12.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <class Number>
Number ValueOrThrow(std::optional<Number> value, std::string_view text, std::string_view kind) {
    if (!value) throw std::runtime_error(fmt::format("\"{}\" is not {}", text, kind));
    return *value;
}

/// Takes `mark` off the front or, failing that, the back of `text`.
bool RemoveFromEitherEnd(std::string_view& text, std::string_view mark) {
    if (text.starts_with(mark)) {
        text = Trim(text.substr(mark.size()));
    } else if (text.ends_with(mark)) {
        text = Trim(text.substr(0, text.size() - mark.size()));
    } else {
        return false;
    }
    return true;
}

bool RemoveCurrencySign(std::string_view& text) {
    return RemoveFromEitherEnd(text, "¤") || RemoveFromEitherEnd(text, "$");
}

/// Takes off one sign, in any of its forms, and tells whether it was a minus.
bool RemoveSign(std::string_view& text) {
    if (text.starts_with('(') && text.ends_with(')')) {
        text = Trim(text.substr(1, text.size() - 2));
        return true;
    }
    // A plus that was found ends the search, so "+5-" loses only its plus and the leftover minus
    // makes the parse fail.
    return !RemoveFromEitherEnd(text, "+") && RemoveFromEitherEnd(text, "-");
}

} // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    const auto value = ParseWhole<float>(text);
    // `from_chars` also reads "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

// "$(1,234.5)" loses "$", then the brackets, which make it negative; "1,234" becomes "1234", ".5"
// is put back, and the result is -1234.5.
std::optional<float> TryParseLooseFloat(std::string_view text) {
    text = Trim(text);
    const bool currencyOutsideSign = RemoveCurrencySign(text);
    const bool negative = RemoveSign(text);
    // The currency sign may also stand inside the sign, as in "-$5", but only one is taken off in
    // all.
    if (!currencyOutsideSign) RemoveCurrencySign(text);
    // Without this test the strict parser would accept a second sign, and "--5" would come out as
    // 5.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;

    const size_t wholeLength = std::min(text.find_first_of(".eE"), text.size());
    const auto value = TryParseFloat(ReplaceAll(text.substr(0, wholeLength), ",", "").append(text.substr(wholeLength)));
    if (!value) return std::nullopt;
    return negative ? -*value : *value;
}

int ParseInt(std::string_view text) {
    return ValueOrThrow(TryParseInt(text), text, "an integer");
}

float ParseFloat(std::string_view text) {
    return ValueOrThrow(TryParseFloat(text), text, "a number");
}

float ParseLooseFloat(std::string_view text) {
    return ValueOrThrow(TryParseLooseFloat(text), text, "a number");
}

std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

std::string FormatTwoDigits(float value) {
    // The wider type lets `abs` take the smallest int, whose positive counterpart does not fit an
    // int. The minus is printed apart so that -7 gives "-07".
    const long long whole = TruncateToInt(std::round(value));
    return fmt::format("{}{:02}", whole < 0 ? "-" : "", std::abs(whole));
}

int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    using Limits = std::numeric_limits<int>;
    // The clamp works in double because float cannot hold the largest int: it would round up to
    // 2147483648, and the cast would overflow.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

} // namespace engine
