#pragma once

#include "engine/platform/Consent.h"
#include "engine/platform/offline/StoredText.h"

#include <optional>

namespace engine {

/// Keeps the player's answer on this machine. Since nothing is sent anywhere, consent is needed only in the
/// debug geography.
class OfflineConsent final : public Consent {
public:
    OfflineConsent(StoredText stored, ConsentForm form);

    bool CanRequestAds() const override { return state == State::NotNeeded || state == State::Agreed; }
    bool IsPrivacyOptionsRequired() const override { return state != State::Unknown && state != State::NotNeeded; }
    Pending<Outcome> Update(const ConsentParameters& parameters) override;
    Pending<Outcome> ShowFormIfRequired() override;
    Pending<Outcome> ShowPrivacyOptionsForm() override;
    void Reset() override { Become(State::Unknown); }
    void SetForm(const ConsentForm& newForm) override { form = newForm; }

    /// Makes consent needed without the debug geography.
    bool neededEverywhere = false;
    /// When not empty, the update or the forms fail with it.
    std::string updateError;
    std::string formError;

    std::optional<ConsentParameters> lastUpdate;
    int formsShown = 0;

private:
    enum class State { Unknown, NotNeeded, Unanswered, Agreed, Refused };

    Pending<Outcome> ShowForm();
    void Become(State newState);

    StoredText stored;
    ConsentForm form;
    State state = State::Unknown;
};

} // namespace engine
