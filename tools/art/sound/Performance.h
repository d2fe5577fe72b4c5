#pragma once

#include "tools/art/sound/Score.h"

namespace art {

constexpr int SampleRate = 44100;
constexpr size_t Channels = 2;

/// Left and right alternate.
using Samples = std::vector<float>;

/// How many samples lie before a beat.
size_t SamplesBefore(double beat, const Score& score);

/// Plays a score, and goes on recording until the last note and its echo have died away.
Samples Perform(const Score& score, const fs::path& soundFont);

} // namespace art
