#pragma once

#include "engine/platform/Service.h"

#include <string>

namespace engine {

struct HttpResponse {
    /// Empty exactly when the whole body came with a status from 200 to 299.
    std::string error;
    /// 0 when no server answered.
    int status = 0;
    /// Empty after an error.
    std::string body;

    bool Ok() const { return error.empty(); }
};

struct HttpLimits {
    /// For the whole exchange.
    float seconds = 30;
    size_t bodyBytes = 8 << 20;
};

using HttpRequest = Request<HttpResponse>;

class Http : public Service {
public:
    /// Fetches an http or https address, following redirects; any other address is an error. The request always
    /// ends within the limits. Letting go of it gives the transfer up.
    virtual Pending<HttpResponse> Get(const std::string& address, HttpLimits limits) = 0;
    Pending<HttpResponse> Get(const std::string& address) { return Get(address, HttpLimits()); }
};

} // namespace engine
