#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text, and floats to integers. Nothing here depends on the locale.
namespace engine {

/// Decimal digits with an optional sign and surrounding blanks; nothing when out of range.
std::optional<int> TryParseInt(std::string_view text);
/// As `TryParseInt`, with a fraction after "." and an exponent. Only finite values are numbers.
std::optional<float> TryParseFloat(std::string_view text);
/// As `TryParseFloat`, and also "(5)" and "5-" for -5, commas before the point, and a currency sign (¤ or $).
std::optional<float> TryParseLooseFloat(std::string_view text);

/// These throw std::runtime_error, quoting the text, where the functions above give nothing.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);
float ParseLooseFloat(std::string_view text);

/// The shortest text that parses back to the same value: "3", "0.1".
std::string FormatFloat(float value);
/// The nearest whole number (halves away from zero) with at least two digits: "07", "60", "123".
std::string FormatTwoDigits(float value);

/// NaN gives 0; a value beyond the range of int gives the nearest int. `RoundToInt` takes halves to the even side.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

} // namespace engine
