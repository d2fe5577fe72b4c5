#include "engine/platform/desktop/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double lookAheadSeconds = 0.002;
constexpr double releaseSeconds = 0.1;

} // namespace

Limiter::Limiter(int sampleRate, int channels)
    : channels(channels), reach(std::max(1, static_cast<int>(lookAheadSeconds * sampleRate))),
      recovery(1 - std::exp(-1 / (releaseSeconds * sampleRate))), delayed(static_cast<size_t>(reach * channels), 0.f),
      needs(static_cast<size_t>(2 * reach - 1), 1.f), gains(static_cast<size_t>(reach), 1.f), gainSum(reach) {}

float Limiter::Hold(float needed) {
    const auto window = static_cast<long long>(needs.size());
    needs[static_cast<size_t>(frame % window)] = needed;
    if (needed <= held) {
        held = needed;
        heldAge = 0;
    } else if (++heldAge >= window) {
        // The lowest has left the window: find the lowest of what is left, and how long it has been there.
        held = 1;
        for (int age = 0; age < window; ++age) {
            const float need = needs[static_cast<size_t>((frame - age + window) % window)];
            if (need < held) held = need, heldAge = age;
        }
    }
    return held;
}

void Limiter::Process(std::span<float> samples) {
    const auto frames = samples.size() / static_cast<size_t>(channels);
    for (size_t index = 0; index < frames; ++index, ++frame) {
        float* const sample = samples.data() + index * static_cast<size_t>(channels);
        float peak = 0;
        for (int channel = 0; channel < channels; ++channel) peak = std::max(peak, std::abs(sample[channel]));
        const float needed = peak > ceiling ? ceiling / peak : 1.f;

        // Coming back up never outruns a peak within reach; the mean of the last gains then turns down ahead of
        // each peak, and none of them exceeds what the frame leaving the delay needs.
        level = std::min(Hold(needed), static_cast<float>(level + (1 - level) * recovery));
        float& oldest = gains[static_cast<size_t>(frame % reach)];
        gainSum += level - oldest;
        oldest = level;
        const auto gain = static_cast<float>(std::min(1.0, gainSum / reach));

        // The newest frame goes in, and the one that has waited longest comes out, turned down.
        std::copy_n(sample, channels, delayed.data() + static_cast<size_t>(frame % reach * channels));
        const float* const out = delayed.data() + static_cast<size_t>((frame + 1) % reach * channels);
        for (int channel = 0; channel < channels; ++channel) sample[channel] = out[channel] * gain;
    }
}

} // namespace engine
