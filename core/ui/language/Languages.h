#pragma once

#include <array>
#include <string_view>

namespace fennow {

struct Language {
    /// As stored in the preferences.
    std::string_view name;
    /// Names the text table.
    std::string_view code;
    /// What its speakers call it.
    std::string_view ownName;
};

/// In the order of GameSettings::SupportedLanguages, which is also the selector's.
inline constexpr std::array<Language, 18> supportedLanguages{{
    {"russian", "ru", "Русский"},
    {"english", "en", "English"},
    {"ukrainian", "uk", "Українська"},
    {"german", "de", "Deutsch"},
    {"spanish", "es", "Español"},
    {"italian", "it", "Italiano"},
    {"french", "fr", "Français"},
    {"tchinese", "zh-CHT", "繁體中文"},
    {"schinese", "zh-CHS", "简体中文"},
    {"korean", "ko", "한국어"},
    {"japanese", "ja", "日本語"},
    {"portuguese", "pt", "Português"},
    {"czech", "cs", "Čeština"},
    {"dutch", "nl", "Nederlands"},
    {"polish", "pl", "Polski"},
    {"hungarian", "hu", "Magyar"},
    {"romanian", "ro", "Română"},
    {"danish", "da", "Dansk"},
}};

inline constexpr int englishIndex = 1;

} // namespace fennow
