#pragma once

#include "core/config/TAGsManager.h"

// Remote values by key: `GetBoolConfig(TAGsManager::showPromo)`.
namespace fennow::HelpFunctions {

/// Empty for an unknown key.
std::string GetStringConfig(std::string_view key);
/// These two throw, naming the key, when the value is no such number.
int GetIntConfig(std::string_view key);
float GetFloatConfig(std::string_view key);
/// True only for "true" and "yes".
bool GetBoolConfig(std::string_view key);

using NumberPairs = std::vector<std::pair<int, int>>;
/// A list such as "1:5,2:10". Throws when the value is neither that nor empty.
NumberPairs GetPairsConfig(std::string_view key);
NumberPairs ParsePairs(std::string_view text);
/// Of the last pair in the list whose first number is not above `number`, the second; 0 when there is none.
int ValueAtThreshold(const NumberPairs& pairs, int number);

} // namespace fennow::HelpFunctions
