/*
 * Holds an exclusive flock on a file, created if need be, from construction until the destructor
 * closes the descriptor.
 */
#include "tools/art/support/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace art {

FileLock::FileLock(const fs::path& file) : descriptor(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666)) {
    if (descriptor < 0) throw std::runtime_error("cannot open " + file.string());
    if (flock(descriptor, LOCK_EX) != 0) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(descriptor);
        throw std::runtime_error("cannot lock " + file.string());
    }
}

FileLock::~FileLock() {
    close(descriptor);
}

} // namespace art
