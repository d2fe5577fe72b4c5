#pragma once

#include "tools/art/support/Files.h"

namespace art {

/// Keeps other threads and processes out while it lives. The system releases it if the process dies.
class FileLock final {
public:
    explicit FileLock(const fs::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int descriptor;
};

} // namespace art
