#pragma once

#include <string>

// Where the store has a game, and opening such an address.
namespace fennow::HelpFunctions {

/// The page of a package in the store of this build's platform, with options that only one store reads. Empty for
/// an unknown platform.
std::string StorePage(const std::string& packageId, const std::string& googlePlayOptions);
/// The store page of this game, where it is rated.
std::string GetRateURL();
/// False when there is no link or nothing could open it.
bool OpenStoreLink(const std::string& link);

} // namespace fennow::HelpFunctions
