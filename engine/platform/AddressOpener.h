#pragma once

#include "engine/platform/Service.h"

#include <string>

namespace engine {

/// Shows a page in the player's browser or store.
class AddressOpener : public Service {
public:
    /// Returns at once. Addresses may come from a server, so all but web and store addresses are refused.
    /// A refusal or a failure is logged and gives false.
    bool Open(const std::string& address);

private:
    /// Hands an accepted address to the system.
    virtual Outcome Launch(const std::string& address) = 0;
};

} // namespace engine
