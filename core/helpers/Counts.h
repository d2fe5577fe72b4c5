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

} // namespace fennow
