#pragma once

#include "engine/scene/Random.h"

#include <string>

namespace fennow {

/// An input after an accident or a careless edit.
struct Damage {
    std::string text;
    /// What was done, in words.
    std::string how;
};

/// Empties or cuts the bytes, or changes a few of them.
Damage DamageBytes(std::string bytes, engine::Random& dice);
/// The same, but more often leaves XML or JSON well formed: a line is lost or doubled, or a quoted value replaced.
Damage DamageText(std::string text, engine::Random& dice);
/// The components and quoted names that one text has more often than the other. A message may give one of them in
/// place of the file.
std::vector<std::string> ChangedNames(const std::string& before, const std::string& after);
/// What nobody expects in place of a number, a name or a list.
std::string AwkwardValue(engine::Random& dice);

} // namespace fennow
