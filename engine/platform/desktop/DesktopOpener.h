#pragma once

#include "engine/platform/AddressOpener.h"

#include <sys/types.h>

#include <vector>

namespace engine {

/// Starts xdg-open directly, never through a shell, and does not wait for it.
class DesktopOpener final : public AddressOpener {
public:
    /// Logs the openers that have ended in failure.
    void Pump() override;

private:
    Outcome Launch(const std::string& address) override;

    std::vector<pid_t> running;
};

} // namespace engine
