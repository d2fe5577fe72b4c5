/*
 * Plays the remote configuration from public fields. `Initialize` notes the environment and gives
 * the preset outcome; `Fetch` counts the call, keeps the application's attributes and adopts what
 * is served at that moment.
 */
#pragma once

#include "engine/platform/RemoteConfig.h"

#include <optional>

namespace engine {

class ScriptedRemoteConfig final : public RemoteConfig {
public:
    Pending<Outcome> Initialize(const std::string& name) override {
        environment = name;
        return Answered(initializeAnswer);
    }

    Pending<ConfigOrigin> Fetch(const ConfigAttributes&, const ConfigAttributes& application) override {
        ++fetches;
        applicationAttributes = application;
        auto request = MakeRequest<ConfigOrigin>();
        // A set origin wins even when nothing is served, so `Remote` without values can be played
        // too.
        Adopt(request, origin.value_or(served.empty() ? ConfigOrigin::Default : ConfigOrigin::Remote), served);
        return request;
    }

    Outcome initializeAnswer;
    /// What the next fetch brings.
    Values served;
    /// When unset: `Remote`, or `Default` while nothing is served.
    std::optional<ConfigOrigin> origin;

    std::string environment;
    ConfigAttributes applicationAttributes;
    int fetches = 0;
};

} // namespace engine
