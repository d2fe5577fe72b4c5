#pragma once

#include "engine/platform/Http.h"

#include <vector>

namespace engine {

/// HTTP through libcurl, with certificates checked. Each transfer has a thread of its own, which is told to stop
/// when its request is dropped or this object is destroyed; neither waits for the server.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;

    using Http::Get;
    Pending<HttpResponse> Get(const std::string& address, HttpLimits limits) override;
    void Pump() override;

private:
    class Transfer;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

/// Escapes `text` for use as a name or value in an address's query.
std::string EscapeForAddress(const std::string& text);

} // namespace engine
