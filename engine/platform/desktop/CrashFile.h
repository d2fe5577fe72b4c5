#pragma once

#include "engine/platform/offline/OfflineCrashReports.h"

namespace engine {

/// An empty record which, for as long as it lives, is written to `path` with the call stack if the process crashes.
/// The crash then takes its usual course. Only the newest record is watched.
std::shared_ptr<CrashRecord> WatchForCrashes(const std::string& path);

} // namespace engine
