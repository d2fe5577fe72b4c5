#pragma once

#include <limits>

namespace fennow {

/// A count taken `by` further, stopping at the ends of an int instead of running over them. Counts kept in the
/// preferences go through here: a damaged or hand-edited save may hold any number, the largest included.
constexpr int Stepped(int count, int by = 1) {
    constexpr int most = std::numeric_limits<int>::max();
    constexpr int least = std::numeric_limits<int>::min();
    if (by > 0 && count > most - by) return most;
    if (by < 0 && count < least - by) return least;
    return count + by;
}

/// A count taken `times` over, stopping at the ends of an int likewise: a level file may give any number of points.
constexpr int Multiplied(int count, int times) {
    const long long product = static_cast<long long>(count) * times;
    if (product > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (product < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

} // namespace fennow
