#include "engine/platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double lookAheadSeconds = 0.002;
constexpr double releaseSeconds = 0.1;
/// Coming back up slows as it nears unity and would never arrive; this close (-180 dB) it is there.
constexpr double closeToUnity = 1e-9;
/// A gain of 1 in the units of their sum: fine enough, and the sum of a window stays exact in a double.
constexpr double unit = 0x1p44;

/// The gain that brings a frame of this peak to the ceiling or below, in the float arithmetic of the output.
float GainFor(float peak) {
    if (!(peak > Limiter::ceiling)) return 1;
    float gain = Limiter::ceiling / peak;
    while (gain * peak > Limiter::ceiling) gain = std::nextafter(gain, 0.f);
    return gain;
}

std::size_t Next(std::size_t slot, std::size_t size) {
    return slot + 1 == size ? 0 : slot + 1;
}

} // namespace

Limiter::Limiter(int sampleRate, int channels)
    : channels(channels), reach(std::max(1, static_cast<int>(lookAheadSeconds * sampleRate))),
      recovery(1 - std::exp(-1 / (releaseSeconds * sampleRate))), delayed(static_cast<size_t>(reach * channels), 0.f),
      needs(static_cast<size_t>(reach), 1.f), lows(static_cast<size_t>(2 * reach - 1)),
      gains(static_cast<size_t>(reach), static_cast<long long>(unit)), gainSum(static_cast<long long>(unit) * reach),
      perSum(1 / (unit * reach)) {}

// The least of a sliding window: a frame that needs no less than a later one can never be the least again, so it
// leaves when the later one comes. Each frame enters once and leaves once, however the level moves.
float Limiter::Hold(float needed) {
    const std::size_t window = lows.size();
    if (lowCount > 0 && lows[lowest].first + static_cast<long long>(window) <= frame) {
        lowest = Next(lowest, window);
        --lowCount;
    }
    while (lowCount > 0) {
        const std::size_t newest = lowest + lowCount - 1;
        if (lows[newest < window ? newest : newest - window].second < needed) break;
        --lowCount;
    }
    const std::size_t free = lowest + lowCount;
    lows[free < window ? free : free - window] = {frame, needed};
    ++lowCount;
    return lows[lowest].second;
}

void Limiter::Process(std::span<float> samples) {
    const auto frames = samples.size() / static_cast<size_t>(channels);
    const auto length = static_cast<size_t>(reach);
    for (size_t index = 0; index < frames; ++index, ++frame) {
        float* const sample = samples.data() + index * static_cast<size_t>(channels);
        float peak = 0;
        for (int channel = 0; channel < channels; ++channel) peak = std::max(peak, std::abs(sample[channel]));
        const float needed = GainFor(peak);

        // Coming back up never outruns a peak within reach; the mean of the last gains then turns down ahead of
        // each peak, and none of them exceeds what the frame leaving the delay needs.
        level += (1 - level) * recovery;
        if (1 - level < closeToUnity) level = 1;
        level = std::min(level, static_cast<double>(Hold(needed)));
        const auto quantised = static_cast<long long>(level * unit);
        gainSum += quantised - gains[slot];
        gains[slot] = quantised;

        // The newest frame goes in, and the one that has waited longest comes out, turned down. Rounding may leave
        // the mean a hair above what that frame needs; it never gets more.
        const std::size_t out = Next(slot, length);
        std::copy_n(sample, channels, delayed.data() + slot * static_cast<size_t>(channels));
        needs[slot] = needed;
        const float gain = std::min(static_cast<float>(static_cast<double>(gainSum) * perSum), needs[out]);
        const float* const leaving = delayed.data() + out * static_cast<size_t>(channels);
        for (int channel = 0; channel < channels; ++channel) sample[channel] = leaving[channel] * gain;
        slot = out;
    }
}

} // namespace engine
