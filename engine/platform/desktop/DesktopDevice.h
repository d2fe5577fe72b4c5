#pragma once

#include "engine/platform/Device.h"
#include "engine/platform/offline/StoredText.h"

namespace engine {

class DesktopDevice final : public Device {
public:
    /// The identifier is random, made at the first start; it tells nothing about the machine.
    explicit DesktopDevice(const StoredText& storedIdentifier);

    std::string SystemLanguage() const override;
    int MemoryMegabytes() const override;
    std::string Identifier() const override { return identifier; }
    int SdkLevel() const override { return 0; }
    bool IsNetworkReachable() const override;
    bool IsAppInstalled(std::string_view) const override { return false; }
    void CopyToClipboard(const std::string& text) override;

private:
    std::string identifier;
};

} // namespace engine
