#pragma once

#include <string>

namespace engine {

/// Messages sent by the maker's server.
class Push {
public:
    virtual ~Push() = default;

    /// Registers this installation. Returns at once; the game never hears of the outcome.
    virtual void Initialize(const std::string& applicationId) = 0;
};

} // namespace engine
