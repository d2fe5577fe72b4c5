/*
 * Gives a test its own folder on disk, with reads and writes by names relative to it.
 */
#pragma once

#include "engine/assets/DiskFile.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

/// A fresh folder that is removed with all that it holds.
class TemporaryFolder final {
public:
    TemporaryFolder() : path(std::filesystem::temp_directory_path() / "fennow-test-XXXXXX") {
        // mkdtemp replaces the six X's in place, so `path` holds the real name afterwards.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot create " + path);
    }

    // A copy would remove the folder while the other object still uses it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + '/' + name; }

    void Write(const std::string& name, std::string_view bytes) const { engine::WriteDiskFile(*this / name, bytes); }
    std::optional<std::string> Read(const std::string& name) const { return engine::ReadDiskFile(*this / name); }

private:
    std::string path;
};
