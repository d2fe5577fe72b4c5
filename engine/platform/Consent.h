#pragma once

#include "engine/platform/Service.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Where a test device pretends to be.
enum class DebugGeography { Disabled, Eea };

struct ConsentParameters {
    bool underAge = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceIds;
};

/// Puts the question on screen and later calls `answer`, once, on the main thread. Throws when it cannot.
using ConsentForm = std::function<void(std::function<void(bool agreed)> answer)>;

/// The player's consent to adverts and analytics. The answer outlives the run.
class Consent : public Service {
public:
    /// True once the player has agreed, or an update has found that no consent is needed here.
    virtual bool CanRequestAds() const = 0;
    /// Whether the player must be offered a way to change the answer.
    virtual bool IsPrivacyOptionsRequired() const = 0;

    /// Finds out whether consent is needed.
    virtual Pending<Outcome> Update(const ConsentParameters& parameters) = 0;
    /// Asks when consent is needed and there is no answer yet. Done when the form has closed.
    virtual Pending<Outcome> ShowFormIfRequired() = 0;
    /// Asks again. Done when the form has closed.
    virtual Pending<Outcome> ShowPrivacyOptionsForm() = 0;
    /// Forgets the answer and what the last update found.
    virtual void Reset() = 0;

    /// Offers a form in the game's own look. A service that brings its own ignores this.
    virtual void SetForm(const ConsentForm&) {}
};

} // namespace engine
