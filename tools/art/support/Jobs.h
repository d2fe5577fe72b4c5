#pragma once

#include "tools/art/support/Files.h"

#include <functional>

namespace art {

/// Independent pieces of work, started in the order in which they were added. One that throws does not stop the rest.
class Jobs final {
public:
    /// `source` is the file to blame if the work fails.
    void Add(fs::path source, std::function<void()> work);

    /// Runs and forgets all that was added. Prints each failure, and returns whether there was none.
    bool Run(unsigned threads);

private:
    struct Job {
        fs::path source;
        std::function<void()> work;
    };
    std::vector<Job> jobs;
};

} // namespace art
