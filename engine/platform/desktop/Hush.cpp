/*
 * Points standard error at /dev/null around one call, then restores it from a duplicate
 * descriptor.
 */
#include "engine/platform/desktop/Hush.h"

#include <fcntl.h>
#include <unistd.h>

namespace engine {

int Hushed(int (*call)()) {
    const int original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    // Without that duplicate there would be no way back, so the call runs unhushed.
    if (original < 0) return call();
    if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    const int result = call();
    dup2(original, STDERR_FILENO);
    close(original);
    return result;
}

} // namespace engine
