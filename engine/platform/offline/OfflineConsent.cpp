/*
 * Moves a consent state between five values and saves its name through the stored text whenever it
 * changes. Update decides whether an answer is needed, the forms turn the player's answer into a
 * state, and both end in Become.
 */
#include "engine/platform/offline/OfflineConsent.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// In the order of the states.
constexpr std::array<std::string_view, 5> stateNames = {"unknown", "not needed", "unanswered", "agreed", "refused"};

} // namespace

OfflineConsent::OfflineConsent(StoredText stored, ConsentForm form) : stored(std::move(stored)), form(std::move(form)) {
    // The parameter of the same name has been moved from, so the member is read. "agreed" is found
    // at index 3, which is State::Agreed; a name not in the list leaves Unknown.
    const auto name = std::ranges::find(stateNames, this->stored.initial);
    if (name != stateNames.end()) state = static_cast<State>(name - stateNames.begin());
}

Pending<Outcome> OfflineConsent::Update(const ConsentParameters& parameters) {
    lastUpdate = parameters;
    if (!updateError.empty()) return Answered(Outcome{updateError});

    const bool needed = neededEverywhere || parameters.debugGeography == DebugGeography::Eea;
    auto request = MakeRequest<Outcome>();
    Post([this, request, needed] {
        // An answer already given outlasts later updates; the other states follow the present
        // need.
        if (state != State::Agreed && state != State::Refused) Become(needed ? State::Unanswered : State::NotNeeded);
        request->Finish({});
    });
    return request;
}

Pending<Outcome> OfflineConsent::ShowFormIfRequired() {
    return state == State::Unanswered ? ShowForm() : Answered(Outcome());
}

Pending<Outcome> OfflineConsent::ShowPrivacyOptionsForm() {
    return IsPrivacyOptionsRequired() ? ShowForm() : Answered(Outcome{"No consent is needed here."});
}

Pending<Outcome> OfflineConsent::ShowForm() {
    if (!formError.empty()) return Answered(Outcome{formError});

    auto request = MakeRequest<Outcome>();
    ++formsShown;
    try {
        form([this, request](bool agreed) {
            Become(agreed ? State::Agreed : State::Refused);
            Answer(request, Outcome());
        });
    } catch (const std::exception& error) {
        Answer(request, Outcome{error.what()});
    }
    return request;
}

void OfflineConsent::Become(State newState) {
    if (std::exchange(state, newState) != newState) stored.save(std::string(stateNames[static_cast<size_t>(state)]));
}

} // namespace engine
