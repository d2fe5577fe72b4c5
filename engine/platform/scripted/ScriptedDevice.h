/*
 * Answers each question about the device from a public field, so a script changes a field and the
 * next call sees it. Copied text goes the other way and can be read back from its field.
 */
#pragma once

#include "engine/platform/Device.h"

#include <set>
#include <stdexcept>

namespace engine {

class ScriptedDevice final : public Device {
public:
    std::string SystemLanguage() const override { return language; }
    int MemoryMegabytes() const override { return memoryMegabytes; }
    std::string Identifier() const override { return identifier; }
    int SdkLevel() const override { return sdkLevel; }
    bool IsNetworkReachable() const override { return networkReachable; }
    void CopyToClipboard(const std::string& text) override { clipboard = text; }

    // A set error comes before the list, so even a listed application throws.
    bool IsAppInstalled(std::string_view packageId) const override {
        if (!appQueryError.empty()) throw std::runtime_error(appQueryError);
        return installedApps.contains(packageId);
    }

    std::string language = "English";
    int memoryMegabytes = 8192;
    std::string identifier = "5c21b7ed0de71ce05c21b7ed0de71ce0";
    int sdkLevel = 0;
    bool networkReachable = true;
    // `std::less<>` lets `contains` take a string_view without building a string.
    std::set<std::string, std::less<>> installedApps;
    /// When not empty, asking about an application throws it.
    std::string appQueryError;

    std::string clipboard;
};

} // namespace engine
