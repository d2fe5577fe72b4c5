#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Named values, in the order in which they are reported.
using CrashMetadata = std::vector<std::pair<std::string, std::string>>;

/// Collects what a crash report should tell. Works from the very start, and never logs.
class CrashReports {
public:
    virtual ~CrashReports() = default;

    /// A report holds the most recent ones.
    virtual void LeaveBreadcrumb(std::string_view message) = 0;
    /// Replaces the whole section.
    virtual void SetMetadata(const std::string& section, CrashMetadata entries) = 0;
};

} // namespace engine
