/*
 * Turns moments into their stored UTC text and back with the C library's calendar functions, so
 * the machine's time zone plays no part.
 */
#include "engine/platform/WallClock.h"

#include <fmt/core.h>

#include <ctime>

namespace engine {

std::string FormatDate(DateTime date) {
    const std::time_t time = date.seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    // `tm_year` counts from 1900 and `tm_mon` from 0, so 65 and 5 give 1965-06.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

std::optional<DateTime> TryParseDate(std::string_view text) {
    std::tm parts{};
    // `strptime` needs a terminated string, which a view does not promise.
    if (!strptime(std::string(text).c_str(), "%Y-%m-%dT%H:%M:%SZ", &parts)) return std::nullopt;
    const DateTime date{timegm(&parts)};
    // Writing it back weeds out trailing text and days such as 30 February.
    if (FormatDate(date) != text) return std::nullopt;
    return date;
}

} // namespace engine
