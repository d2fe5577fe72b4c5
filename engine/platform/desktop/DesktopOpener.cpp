/*
 * Hands an address to `xdg-open` as a child process and returns at once; `Pump` later collects the
 * children that have ended.
 */
#include "engine/platform/desktop/DesktopOpener.h"

#include "engine/platform/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

namespace engine {

Outcome DesktopOpener::Launch(const std::string& address) {
    std::string program = "xdg-open";
    std::string argument = address;
    // The argument list wants writable characters, hence the local copies.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawnp(&process, program.c_str(), nullptr, nullptr, arguments, environ);
    if (error != 0) return {program + ": " + std::generic_category().message(error)};
    running.push_back(process);
    return {};
}

void DesktopOpener::Pump() {
    std::erase_if(running, [](pid_t process) {
        int status = 0;
        // Zero means still running, and `status` then stays 0. A child that has ended remains a
        // zombie until it is waited for.
        const bool ended = waitpid(process, &status, WNOHANG) != 0;
        if (status != 0) LogWarning("The system found nothing to open the address with.");
        return ended;
    });
    AddressOpener::Pump();
}

} // namespace engine
