#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Facts about the machine. Every call is cheap enough to make each frame.
class Device {
public:
    virtual ~Device() = default;

    /// The language's English name: "German", "ChineseSimplified", "ChineseTraditional"; else "Unknown".
    virtual std::string SystemLanguage() const = 0;
    virtual int MemoryMegabytes() const = 0;
    /// 32 lower-case hexadecimal digits that stay the same from run to run.
    virtual std::string Identifier() const = 0;
    /// The API level of a phone's system; 0 elsewhere.
    virtual int SdkLevel() const = 0;
    /// Whether some network is connected, which does not promise that any server answers.
    virtual bool IsNetworkReachable() const = 0;
    /// By store package id. Throws when the system cannot be asked.
    virtual bool IsAppInstalled(std::string_view packageId) const = 0;
    virtual void CopyToClipboard(const std::string& text) = 0;
};

} // namespace engine
