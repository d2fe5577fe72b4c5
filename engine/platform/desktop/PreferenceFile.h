#pragma once

#include "engine/platform/Preferences.h"

#include <stdexcept>

// One SQLite file of preferences. These calls block; a failure throws std::runtime_error.
namespace engine {

/// The file could be read, but what it holds is not a sound set of preferences.
struct DamagedFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

PreferenceValues ReadPreferenceFile(const std::string& path);

/// Creates the file or replaces its contents. A kill at any moment leaves either the old state or the new.
void WritePreferenceFile(const std::string& path, const PreferenceValues& values);

/// Renames the file to the first free "<path>.damaged-N" and returns that name.
std::string SetPreferenceFileAside(const std::string& path);

} // namespace engine
