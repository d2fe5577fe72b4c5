#pragma once

#include "engine/platform/Http.h"

#include <map>
#include <vector>

namespace engine {

/// Answers from a table. An address that is not in it fails as it would without a network.
class ScriptedHttp final : public Http {
public:
    using Http::Get;

    Pending<HttpResponse> Get(const std::string& address, HttpLimits) override {
        requested.push_back(address);
        const auto found = responses.find(address);
        return Answered(found != responses.end() ? found->second : HttpResponse{.error = "no network"});
    }

    void Serve(const std::string& address, std::string body) {
        responses[address] = {.status = 200, .body = std::move(body)};
    }

    std::map<std::string, HttpResponse> responses;

    std::vector<std::string> requested;
};

} // namespace engine
