#pragma once

#include <optional>
#include <string>
#include <string_view>

// Plain, blocking file access for the engine's own use. Game code goes through `Files` or resources.
namespace engine {

/// Whether `path`, appended to a folder, stays inside it: relative, not empty, and without "..".
bool StaysInsideFolder(std::string_view path);

/// Nothing when `path` is not a regular file that can be read.
std::optional<std::string> ReadDiskFile(const std::string& path);

/// Creates the folders and replaces the file in one step, so that a kill never leaves half of it.
bool WriteDiskFile(const std::string& path, std::string_view bytes);

} // namespace engine
