/*
 * Answers a start with a preset value and records the other calls in public fields for the caller
 * to read back.
 */
#pragma once

#include "engine/platform/Adverts.h"

namespace engine {

/// Starts, keeps what it is told and shows nothing.
class OfflineAdverts final : public Adverts {
public:
    Pending<std::optional<AdvertStatus>> Initialize() override {
        ++starts;
        return Answered(startAnswer);
    }

    void SetApplicationVolume(float newVolume) override { volume = newVolume; }

    void SetMediationConsent(bool consented, const std::string& textVersion) override {
        mediationConsent = consented;
        consentTextVersion = textVersion;
    }

    std::optional<AdvertStatus> startAnswer = AdvertStatus();

    int starts = 0;
    // Empty until a volume has been set, which tells a volume of 0 from none at all.
    std::optional<float> volume;
    bool mediationConsent = false;
    std::string consentTextVersion;
};

} // namespace engine
