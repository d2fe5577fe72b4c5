#pragma once

#include "tools/art/support/Files.h"

#include <optional>

namespace art {

/// Times are in beats.
struct Note {
    double start = 0;
    double length = 1;
    int key = 0;        ///< as in MIDI: 60 is middle C
    int velocity = 0;   ///< 0 while it is left to whoever uses the phrase
    bool minor = false; ///< when it stands for a chord
};

struct Voice {
    std::string name;
    std::optional<int> program; ///< General MIDI, from 1; none for the drum kit
    int volume = 100;
    int pan = 0;     ///< -64 is left, 63 right
    double ring = 0; ///< how many beats each note sounds on past its length
    std::vector<Note> notes;
};

struct Score {
    double tempo = 120;
    double beats = 0;
    bool loops = false;
    int reverb = 70;
    std::optional<double> loudness;
    std::vector<Voice> voices;
};

/// Throws with the file and line of the first mistake. The format is described in art/README.md.
Score ReadScore(const fs::path& file);

} // namespace art
