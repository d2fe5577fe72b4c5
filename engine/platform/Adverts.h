#pragma once

#include "engine/platform/Service.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

struct AdvertStatus {
    /// From each mediation adapter's name to the name of its state.
    std::map<std::string, std::string> adapters;
};

/// The advertising service with its mediation adapter. The game starts it, but requests no adverts.
class Adverts : public Service {
public:
    /// The result is empty when the service failed to start.
    virtual Pending<std::optional<AdvertStatus>> Initialize() = 0;
    /// From 0 to 1.
    virtual void SetApplicationVolume(float volume) = 0;
    /// Tells the mediation adapter the player's answer to the given version of the consent text.
    virtual void SetMediationConsent(bool consented, const std::string& textVersion) = 0;
};

} // namespace engine
