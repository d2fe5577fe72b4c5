#pragma once

#include <map>
#include <string>

namespace fennow {

/// What each remote value is until one has been fetched.
std::map<std::string, std::string, std::less<>> BuiltInRemoteDefaults();

} // namespace fennow
