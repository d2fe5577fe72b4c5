#pragma once

#include "engine/platform/Push.h"

namespace engine {

/// Registers nowhere, so no message ever comes.
class OfflinePush final : public Push {
public:
    void Initialize(const std::string& id) override { applicationId = id; }

    std::string applicationId;
};

} // namespace engine
