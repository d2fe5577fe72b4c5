/*
 * Filters addresses by scheme before the platform's Launch sees them, and turns a refusal into the
 * same kind of Outcome as a failed launch, so both are logged in one place.
 */
#include "engine/platform/AddressOpener.h"

#include "engine/assets/Strings.h"
#include "engine/platform/Log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

bool IsWebOrStoreAddress(const std::string& address) {
    constexpr std::array schemes = {"https://", "http://", "market://", "amzn://", "samsungapps://"};
    const std::string lower = ToLower(address);
    // Any space or control byte refuses the address. Reading bytes as unsigned keeps those of
    // UTF-8 letters, 128 and above, from counting as negative.
    return std::ranges::any_of(schemes, [&lower](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(address, [](unsigned char byte) { return byte <= ' '; });
}

} // namespace

bool AddressOpener::Open(const std::string& address) {
    const Outcome outcome = IsWebOrStoreAddress(address) ? Launch(address) : Outcome{"not a web or store address"};
    if (!outcome.Ok()) LogWarning(fmt::format("Cannot open {}: {}", address, outcome.error));
    return outcome.Ok();
}

} // namespace engine
