/*
 * Looks up fetched values and replaces them as a whole when a fetch ends.
 */
#include "engine/platform/RemoteConfig.h"

namespace engine {

std::string RemoteConfig::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

void RemoteConfig::Adopt(Pending<ConfigOrigin> request, ConfigOrigin origin, Values fetched) {
    Post([this, request = std::move(request), origin, fetched = std::move(fetched)]() mutable {
        // The values change before the request finishes, so whoever reacts to the answer already
        // reads the new ones.
        values = std::move(fetched);
        request->Finish(origin);
    });
}

} // namespace engine
