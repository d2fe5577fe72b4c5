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
/// Whether an entry of the remote list of test devices is this one's identifier, which earns it the debug panel.
bool IsListedTestDevice();
/// Whether the consent form is put to the test here: in development builds, and where that list's text holds the
/// identifier anywhere.
bool TestsConsent();

} // namespace fennow::HelpFunctions
