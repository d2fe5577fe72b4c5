#pragma once

#include <string>

namespace fennow::HelpFunctions {

/// Suffixes of the text keys that are meant for this platform and for touch screens.
std::string GetPlatformPrefix();
std::string GetSensorPrefix();
int GetSDKLevel();
void CopyToClipboard(const std::string& text);
bool HaveInternetConnection();
bool JoystickPresent();
/// True when the device has too little memory for adverts.
bool CheckAdsOff();
/// Whether the remote list of test devices names this one.
bool IsListedTestDevice();

} // namespace fennow::HelpFunctions
