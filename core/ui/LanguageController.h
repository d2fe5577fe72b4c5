#pragma once

#include "core/Prelude.h"
#include "engine/scene/Event.h"

namespace fennow {

struct LanguageChangeEventArgs {
    /// The new code.
    std::string language;
};

/// Chooses the language and looks up every text that the player sees.
class LanguageController final : public Component {
public:
    static inline Ref<LanguageController> Instance;

    /// The text of the key in the current language, or the key itself when it has none.
    static std::string GetString(std::string_view key);

    /// Stores a language's name, such as "german", and switches to it. An empty name stands for the stored choice or,
    /// without one, the system's language.
    void CheckLanguage(const std::string& language);
    const std::string& GetLanguage() const { return currentLanguage; }
    bool IsChineseJapaneseOrKorean() const;

    /// A code such as "de" or "zh-CHS"; empty until the first switch.
    std::string currentLanguage;
    Event<LanguageChangeEventArgs> LanguageChanged;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLanguageChanged(const std::string& language);
};

} // namespace fennow
