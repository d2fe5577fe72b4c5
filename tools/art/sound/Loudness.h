#pragma once

#include "tools/art/sound/Performance.h"

#include <span>

namespace art {

/// Loudness is weighted as the ear weighs it (a little less of the deepest bass, a little more of the treble) and
/// given in LUFS, decibels below a full-scale tone, so that a sine at full scale in one channel of two reads -3.

/// The loudness of the whole, as a listener judges a piece: over stretches of 0.4 s, passing over silence and the
/// quiet stretches that lie more than 10 LU below the rest. Silence reads -70.
double IntegratedLoudness(std::span<const float> samples, double rate = SampleRate);

/// The loudness of the loudest stretch of the given length (the whole, when it is shorter).
double LoudestStretch(std::span<const float> samples, double seconds, double rate = SampleRate);

/// For each frame, the largest magnitude of either channel at the frame and up to the next, found at four times the
/// rate, so that the peaks a player's converter makes between samples count.
std::vector<float> PeakEnvelope(std::span<const float> samples);

/// The highest of those, in dB below full scale.
double TruePeak(std::span<const float> samples);

double Decibels(double amplitude);
double Amplitude(double decibels);

} // namespace art
