#pragma once

#include "tools/art/sound/Score.h"

#include <map>

namespace art {

using Words = std::vector<std::string>;

/// Sums of thirds of a beat are not exact.
constexpr double BeatTolerance = 1e-6;

struct Phrase {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads lines of notes, and remembers the named ones for later lines to use.
class PhraseBook final {
public:
    double meter = 4;

    void Define(const std::string& name, const Words& words);
    Phrase Parse(const Words& words) const;

private:
    const Phrase& Named(const std::string& name) const;

    /// A name followed by any number of changes, as in `chords@D3/roll*2`.
    Phrase Recall(const std::string& word) const;

    std::map<std::string, Phrase> phrases;
};

/// A decimal or a fraction. Throws if it is neither, or out of range.
double ParseNumber(const std::string& text, double least, double most);

} // namespace art
