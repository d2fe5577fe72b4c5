/*
 * Queues each download beside the request it will answer, and settles the request once the
 * download is done. Initialize supplies the environment that later fetches put in their query, so
 * it belongs before them. Pump drives the rest: without it no finished download is noticed.
 */
#include "engine/platform/desktop/HttpRemoteConfig.h"

#include "engine/assets/Json.h"
#include "engine/assets/Strings.h"
#include "engine/platform/desktop/CurlHttp.h"

namespace engine {
namespace {

/// The answer is parsed within one frame, so it has to be small.
constexpr HttpLimits fetchLimits = {.seconds = 10, .bodyBytes = 256 << 10};

std::optional<RemoteConfig::Values> ParseValues(const std::string& text) {
    const auto json = TryParseJson(text);
    if (!json || !json->IsObject()) return std::nullopt;
    RemoteConfig::Values values;
    for (const auto& [key, value] : json->Members()) {
        // Nulls are left out; strings are taken as they are and other values as JSON text, so true
        // becomes "true".
        if (!value.IsNull()) values[key] = value.IsString() ? value.StringOr() : value.Dump();
    }
    return values;
}

void AddToQuery(std::string& address, const ConfigAttributes& attributes) {
    for (const auto& [name, value] : attributes) {
        // With no query in the address yet, the first pair is joined by '?' and later ones by '&'.
        address += (Contains(address, "?") ? '&' : '?') + EscapeForAddress(name) + '=' + EscapeForAddress(value);
    }
}

} // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string address, std::unique_ptr<Http> http, StoredText cache)
    : address(std::move(address)), http(std::move(http)), cache(std::move(cache)) {}

Pending<Outcome> HttpRemoteConfig::Initialize(const std::string& name) {
    environment = name;
    return Answered(Outcome());
}

Pending<ConfigOrigin> HttpRemoteConfig::Fetch(const ConfigAttributes& user, const ConfigAttributes& application) {
    if (address.empty()) return Answered(ConfigOrigin::Default);

    std::string query = address;
    AddToQuery(query, {{"environment", environment}});
    AddToQuery(query, user);
    AddToQuery(query, application);
    fetches.push_back({http->Get(query, fetchLimits), MakeRequest<ConfigOrigin>()});
    return fetches.back().request;
}

void HttpRemoteConfig::Pump() {
    http->Pump();
    // Only the front is examined, so a quick second download waits for the first and results are
    // adopted in the order of the fetches.
    while (!fetches.empty() && fetches.front().download->IsDone()) {
        Conclude(fetches.front());
        fetches.erase(fetches.begin());
    }
    RemoteConfig::Pump();
}

void HttpRemoteConfig::Conclude(const RunningFetch& fetch) {
    const std::string& body = fetch.download->Result().body;
    if (auto fresh = ParseValues(body)) {
        cache.save(body);
        // Updated in memory too, so that a later failure falls back on this answer and not on an
        // older one.
        cache.initial = body;
        Adopt(fetch.request, ConfigOrigin::Remote, std::move(*fresh));
    } else if (auto cached = ParseValues(cache.initial)) {
        Adopt(fetch.request, ConfigOrigin::Cached, std::move(*cached));
    } else {
        Adopt(fetch.request, ConfigOrigin::Default, {});
    }
}

} // namespace engine
