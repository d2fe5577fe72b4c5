#pragma once

#include "engine/assets/Strings.h"
#include "engine/assets/Xml.h"

#include <span>

namespace fennow {

/// The enumerator that a word of a rule file stands for. An unknown word stands for the first, which means "none".
template <class Enum>
Enum FromWord(std::span<const std::string_view> words, std::string_view word) {
    for (std::size_t index = 0; index < words.size(); ++index)
        if (words[index] == word) return static_cast<Enum>(index);
    return Enum{};
}

template <class Enum>
Enum FromWordInAnyCase(std::span<const std::string_view> words, std::string_view word) {
    for (std::size_t index = 0; index < words.size(); ++index)
        if (engine::ToLower(words[index]) == engine::ToLower(word)) return static_cast<Enum>(index);
    return Enum{};
}

inline bool SaysYesInAnyCase(const engine::XmlElement& element, std::string_view attribute) {
    return engine::ToLower(element.AttributeOr(attribute)) == "yes";
}

} // namespace fennow
