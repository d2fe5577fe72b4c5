#pragma once

#include <string>

namespace fennow::HelpFunctions {

/// A value with "#" in it names an attribute of the game map's "vars"; anything else comes back unchanged.
std::string GetVarFromGamemap(const std::string& value);
/// The localised text, with what stands between each pair of "##" in the colour.
std::string GetText(const std::string& key, const std::string& color);
/// GetText in the game map's colour for marked text.
std::string GetMarkedText(const std::string& key);

} // namespace fennow::HelpFunctions
