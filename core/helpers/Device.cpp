/*
 * Answers questions about the device, passing most of them to the platform service and combining
 * some with remote values.
 */
#include "core/helpers/Device.h"

#include "core/AppController.h"
#include "core/helpers/Config.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Device.h"

namespace fennow::HelpFunctions {

std::string GetPlatformPrefix() {
    return "_android";
}

std::string GetSensorPrefix() {
    return "_sensor";
}

int GetSDKLevel() {
    return Outside().device->SdkLevel();
}

void CopyToClipboard(const std::string& text) {
    Outside().device->CopyToClipboard(text);
}

bool HaveInternetConnection() {
    return Outside().device->IsNetworkReachable();
}

bool JoystickPresent() {
    return false;
}

bool CheckAdsOff() {
    // The limit itself is included: a device with exactly that much memory gets no adverts. A
    // limit that is not a number throws.
    return GetIntConfig(TAGsManager::adsLimitRam) >= Outside().device->MemoryMegabytes();
}

bool IsListedTestDevice() {
    // Both sides are lowered, so the list may be written in either case.
    const std::string identifier = ToLower(Outside().device->Identifier());
    const std::vector<std::string> listed = Split(ToLower(GetStringConfig(TAGsManager::feature_ADsTestDeviceIDs)), ',');
    // A whole entry must match. The check for an empty identifier keeps a device without one from
    // matching an empty entry.
    return !identifier.empty() && std::ranges::find(listed, identifier) != listed.end();
}

bool TestsConsent() {
    if (AppController::Instance->isDebugBuild) return true;
    const std::string identifier = Outside().device->Identifier();
    return !identifier.empty() && Contains(GetStringConfig(TAGsManager::feature_ADsTestDeviceIDs), identifier);
}

} // namespace fennow::HelpFunctions
