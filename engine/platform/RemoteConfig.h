#pragma once

#include "engine/platform/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class ConfigOrigin {
    /// There are no values.
    Default,
    /// The fetch failed; the values are those of an earlier run.
    Cached,
    Remote,
};

/// Names and values by which the server may choose its answer.
using ConfigAttributes = std::vector<std::pair<std::string, std::string>>;

/// Values that the maker can change after release.
class RemoteConfig : public Service {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Chooses the environment. `Fetch` may be called straight after, and works even when this fails.
    virtual Pending<Outcome> Initialize(const std::string& environment) = 0;
    /// Always ends, with or without a network. There are no values until it has.
    virtual Pending<ConfigOrigin> Fetch(const ConfigAttributes& user, const ConfigAttributes& application) = 0;

    /// A value that is not a string (a number, a switch, an object) comes as its JSON text.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

protected:
    /// Makes `fetched` the current values and finishes `request`, both in the next `Pump`.
    void Adopt(Pending<ConfigOrigin> request, ConfigOrigin origin, Values fetched);

private:
    Values values;
};

} // namespace engine
