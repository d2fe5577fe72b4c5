#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Keeps empty pieces, so there is always one more piece than separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// A view of `text` without ASCII white space at its ends.
std::string_view Trim(std::string_view text);
/// An empty `from` matches nowhere.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
/// The file's name without its folders and its last extension.
std::string FileStem(std::string_view path);
/// "True" or "False".
std::string BoolText(bool value);
/// Each byte that belongs to no well-formed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

} // namespace engine
