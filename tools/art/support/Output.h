#pragma once

#include "tools/art/support/Files.h"

#include <mutex>
#include <set>

namespace art {

/// The resource folder. A file that is already right is not touched, and making one twice is an error.
/// Names are relative to the folder. Safe to use from several threads.
class Output final {
public:
    explicit Output(fs::path root);

    void Copy(const fs::path& file, const fs::path& name);

    /// For a file of the cache, which never changes and so can be shared instead of copied.
    void Link(const fs::path& file, const fs::path& name);

    /// Returns whether the file changed.
    bool Write(std::string_view bytes, const fs::path& name);

    /// Deletes whatever this run has not made.
    void RemoveStale();

private:
    fs::path Claim(const fs::path& name);

    fs::path root;
    std::mutex mutex;
    std::set<fs::path> made;
};

} // namespace art
