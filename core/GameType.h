#pragma once

#include <array>
#include <string>
#include <string_view>

namespace fennow {

/// The six ways to play a location.
enum class GameType { FindObject, FindObjectByImage, Difference, Pair, DarkMode, Puzzle };

/// These names are part of preference keys.
constexpr std::array<std::string_view, 6> EnumNames(GameType) {
    return {"FindObject", "FindObjectByImage", "Difference", "Pair", "DarkMode", "Puzzle"};
}

/// The name of a value of any enumeration that has `EnumNames`.
template <class E>
std::string EnumName(E value) {
    return std::string(EnumNames(value).at(static_cast<std::size_t>(value)));
}

} // namespace fennow
