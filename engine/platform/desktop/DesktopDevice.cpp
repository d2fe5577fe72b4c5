/*
 * Answers questions about the machine from SDL and the system's list of network interfaces. The
 * identifier is settled in the constructor: a well-formed stored one is kept, and anything else is
 * replaced and saved. Language, memory and network are looked up afresh at each call.
 */
#include "engine/platform/desktop/DesktopDevice.h"

#include "engine/platform/Log.h"

#include <SDL.h>
#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <map>
#include <memory>
#include <random>

namespace engine {
namespace {

// Accepts the form that `MakeIdentifier` produces, 32 lower-case hexadecimal digits. Empty text
// fails, which is how a first start comes to make an identifier.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string MakeIdentifier() {
    std::random_device random;
    // Each draw fills eight digits. Without the zero padding a small number would shorten the
    // text, and the next start would reject and replace it.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

std::string LanguageName(std::string_view code, std::string_view country) {
    static const std::map<std::string_view, const char*> names = {
        {"ar", "Arabic"},     {"cs", "Czech"},      {"da", "Danish"},    {"de", "German"},     {"en", "English"},
        {"es", "Spanish"},    {"fr", "French"},     {"hu", "Hungarian"}, {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"},   {"ko", "Korean"},     {"ms", "Malay"},     {"nl", "Dutch"},      {"pl", "Polish"},
        {"pt", "Portuguese"}, {"ro", "Romanian"},   {"ru", "Russian"},   {"th", "Thai"},       {"tr", "Turkish"},
        {"uk", "Ukrainian"},  {"vi", "Vietnamese"},
    };
    // Here the country decides the script: `zh` with `TW` gives `ChineseTraditional`, and `zh`
    // with no country gives `ChineseSimplified`.
    if (code == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
    }
    const auto found = names.find(code);
    return found == names.end() ? "Unknown" : found->second;
}

bool LeadsOutside(const ifaddrs& link) {
    // An interface may be listed without an address, so that is checked before the family is read
    // through the pointer.
    if (!link.ifa_addr || (link.ifa_flags & IFF_LOOPBACK) || !(link.ifa_flags & IFF_RUNNING)) return false;
    return link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6;
}

} // namespace

DesktopDevice::DesktopDevice(const StoredText& storedIdentifier) : identifier(storedIdentifier.initial) {
    if (IsIdentifier(identifier)) return;
    identifier = MakeIdentifier();
    storedIdentifier.save(identifier);
}

std::string DesktopDevice::SystemLanguage() const {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    if (!preferred || !preferred->language) return "Unknown";
    // The country is null when the system names only a language, and a `string_view` must not be
    // made from null.
    return LanguageName(preferred->language, preferred->country ? preferred->country : "");
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* links = nullptr;
    // When the system will not say, trying is better than waiting for ever.
    if (getifaddrs(&links) != 0) return true;
    bool reachable = false;
    for (const ifaddrs* link = links; link && !reachable; link = link->ifa_next) reachable = LeadsOutside(*link);
    freeifaddrs(links);
    return reachable;
}

void DesktopDevice::CopyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning(fmt::format("Cannot copy the text: {}", SDL_GetError()));
}

} // namespace engine
