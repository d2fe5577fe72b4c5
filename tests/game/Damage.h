#pragma once

#include "engine/scene/Random.h"

#include <string>

namespace fennow {

/// An input after an accident or a careless edit.
struct Damage {
    std::string text;
    /// What was done, in words.
    std::string how;
    /// The quoted value that was changed, before and after; a message may name either in place of the file.
    std::string oldValue;
    std::string newValue;
};

/// Empties or cuts the bytes, or changes a few of them.
Damage DamageBytes(std::string bytes, engine::Random& dice);
/// The same, but more often leaves XML or JSON well formed: a line is lost or doubled, or a quoted value replaced.
Damage DamageText(std::string text, engine::Random& dice);
/// What nobody expects in place of a number, a name or a list.
std::string AwkwardValue(engine::Random& dice);

} // namespace fennow
