#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What one process has measured, by name: seconds, or kilobytes.
using Measures = std::map<std::string, double>;

constexpr int screenWidth = 1920;
constexpr int screenHeight = 1080;
constexpr int framesTimed = 80;
constexpr int loadsTimed = 3;

/// What both contestants show, and when their process was launched.
struct Task {
    std::string resources;
    std::string location;
    double launchedAt = 0;
};

/// Loads and draws the location's pictures with SDL alone.
Measures MeasureBareLoop(const Task& task);
Measures MeasureGame(const Task& task);
/// The game's resident memory after few scene loads and after many.
Measures MeasureGrowth(const Task& task);

/// Seconds on a clock that all processes share.
double WallTime();
double Median(std::vector<double> values);
/// The median wall time of that many calls; each is told its number.
double MedianTime(int calls, const std::function<void(int)>& call);
/// The processor time, of all threads, that so many calls take together.
double ProcessorTime(int calls, const std::function<void(int)>& call);
/// "VmRSS" for the resident memory now, "VmHWM" for its peak.
double Kilobytes(const std::string& counter);
/// How far the view has been panned in that frame, in pixels; never the same twice in a row.
float PanAt(int frame);

} // namespace bench
