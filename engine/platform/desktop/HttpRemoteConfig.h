#pragma once

#include "engine/platform/Http.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/offline/StoredText.h"

namespace engine {

/// Fetches one JSON object from an address, with the environment and the attributes as its query, and falls back
/// on the last good one. Without an address there are no values, whatever was cached.
class HttpRemoteConfig final : public RemoteConfig {
public:
    HttpRemoteConfig(std::string address, std::unique_ptr<Http> http, StoredText cache);

    Pending<Outcome> Initialize(const std::string& name) override;
    Pending<ConfigOrigin> Fetch(const ConfigAttributes& user, const ConfigAttributes& application) override;
    void Pump() override;

private:
    struct RunningFetch {
        Pending<HttpResponse> download;
        Pending<ConfigOrigin> request;
    };

    void Conclude(const RunningFetch& fetch);

    std::string address;
    std::string environment;
    std::unique_ptr<Http> http;
    StoredText cache;
    std::vector<RunningFetch> fetches;
};

} // namespace engine
