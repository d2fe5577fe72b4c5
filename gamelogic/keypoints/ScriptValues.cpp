/*
 * Reads attributes in two stages: GetVarFromGamemap resolves the written text, then the result is
 * parsed. An absent attribute ends as nullopt before either stage, so callers can choose their own
 * default, while one that is present but malformed ends in an exception from Required.
 */
#include "gamelogic/keypoints/ScriptValues.h"

#include "engine/assets/Numbers.h"
#include "gamelogic/taskpanel/TextMarkup.h"

#include <fmt/format.h>

namespace fennow {
namespace {

// Unwraps a parsed number, or throws with the attribute as written in the file.
template <class Number>
Number Required(std::optional<Number> number, const XmlElement& element, std::string_view attribute) {
    if (number) return *number;
    const std::string written = element.AttributeOr(attribute);
    std::string message = fmt::format(R"({}: {}="{}" is not a number)", element.Where(), attribute, written);
    // For a variable the message adds what the name resolved to, since the fault may lie in that
    // value.
    if (written.starts_with('#'))
        message += fmt::format(R"(: the vars of the level file or of Images/Map/gamemap give "{}")",
                               HelpFunctions::GetVarFromGamemap(written));
    throw std::runtime_error(message);
}

} // namespace

std::optional<std::string> ScriptText(const XmlElement& element, std::string_view attribute) {
    const auto value = element.Attribute(attribute);
    return value ? std::optional(HelpFunctions::GetVarFromGamemap(*value)) : std::nullopt;
}

std::optional<float> ScriptFloat(const XmlElement& element, std::string_view attribute) {
    const auto value = element.Attribute(attribute);
    return value ? std::optional(ScriptFloat(element, attribute, *value)) : std::nullopt;
}

std::optional<int> ScriptInt(const XmlElement& element, std::string_view attribute) {
    const auto value = ScriptText(element, attribute);
    return value ? std::optional(Required(TryParseInt(*value), element, attribute)) : std::nullopt;
}

// Parses only the part passed in, but an error quotes the whole attribute: for "wait,abc" the
// message shows both halves.
float ScriptFloat(const XmlElement& element, std::string_view attribute, const std::string& value) {
    return Required(TryParseLooseFloat(HelpFunctions::GetVarFromGamemap(value)), element, attribute);
}

} // namespace fennow
