#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A moment, to the second, in no particular time zone.
struct DateTime {
    /// Since the start of 1970, UTC.
    long long seconds = 0;

    DateTime AddMinutes(long long minutes) const { return {seconds + minutes * 60}; }
    DateTime AddHours(long long hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(long long days) const { return AddHours(days * 24); }
    /// Negative when `earlier` is in fact later.
    float HoursSince(DateTime earlier) const { return static_cast<float>(seconds - earlier.seconds) / 3600; }

    auto operator<=>(const DateTime&) const = default;
};

/// The form in which dates are stored, whatever the locale: "1965-06-23T21:30:00Z".
std::string FormatDate(DateTime date);
/// Reads that form and no other.
std::optional<DateTime> TryParseDate(std::string_view text);

/// The calendar's time. The player can change it, so it may jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Now() const = 0;
};

} // namespace engine
