#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"

// The attributes of story scripts and keypoint files. Each may name a variable of the game map ("#name"). An absent one
// gives nothing; a number that is none throws, naming file, line and attribute.
namespace fennow {

std::optional<std::string> ScriptText(const XmlElement& element, std::string_view attribute);
std::optional<float> ScriptFloat(const XmlElement& element, std::string_view attribute);
std::optional<int> ScriptInt(const XmlElement& element, std::string_view attribute);
/// For a value that is only a part of its attribute.
float ScriptFloat(const XmlElement& element, std::string_view attribute, const std::string& value);

} // namespace fennow
