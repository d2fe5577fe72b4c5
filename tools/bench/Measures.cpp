/*
 * Supplies the clocks, the median, the memory counters and the pan path that the bare loop and the
 * game share, so that their figures can be compared.
 */
#include "tools/bench/Measures.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {

double WallTime() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of an even number it takes the upper middle value: 1, 2, 3, 4 gives 3. An empty list throws.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double MedianTime(int calls, const std::function<void(int)>& call) {
    std::vector<double> times;
    for (int i = 0; i < calls; ++i) {
        const double start = WallTime();
        call(i);
        times.push_back(WallTime() - start);
    }
    return Median(times);
}

double ProcessorTime(int calls, const std::function<void(int)>& call) {
    const std::clock_t start = std::clock();
    for (int i = 0; i < calls; ++i) call(i);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double Kilobytes(const std::string& counter) {
    std::ifstream status("/proc/self/status");
    // In a line such as `VmRSS:   1234 kB`, stod skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(counter + ":")) return std::stod(line.substr(counter.size() + 1));
    throw std::runtime_error("the system does not tell " + counter);
}

// Swings between 30 and 0: frame 0 gives 30, frame 20 gives 0, frame 39 gives 28.5 and frame 40
// gives 30 again.
float PanAt(int frame) {
    constexpr int reach = 20;
    return static_cast<float>(std::abs(frame % (2 * reach) - reach)) * 1.5f;
}

} // namespace bench
