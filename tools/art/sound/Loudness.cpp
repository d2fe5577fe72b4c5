#include "tools/art/sound/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace art {

namespace {

constexpr double Block = .4, Step = .1;
constexpr double Silence = -70, RelativeGate = -10;
/// Makes a full-scale sine in one channel read -3.01, as a full-scale square would read 0.
constexpr double Offset = -.691;

/// Taps on either side of a point between samples, and the phases between two samples.
constexpr int Reach = 12, Phases = 4;

/// The coefficients of one section of a recursive filter, normalised so that a0 is 1.
struct Biquad {
    double b0, b1, b2, a1, a2;
};

/// The two sections of the ear's weighting at a sample rate: a treble shelf, then a cut below about 40 Hz.
std::array<Biquad, 2> EarWeighting(double rate) {
    // The shelf: +4 dB above about 1.7 kHz.
    constexpr double ShelfFrequency = 1681.974450955533, ShelfGain = 3.999843853973347, ShelfQ = .7071752369554196;
    // The cut: second order, below about 38 Hz.
    constexpr double CutFrequency = 38.13547087602444, CutQ = .5003270373238773;

    double k = std::tan(std::numbers::pi * ShelfFrequency / rate);
    const double high = std::pow(10, ShelfGain / 20), band = std::pow(high, .4996667741545416);
    double a0 = 1 + k / ShelfQ + k * k;
    const Biquad shelf{(high + band * k / ShelfQ + k * k) / a0, 2 * (k * k - high) / a0,
                       (high - band * k / ShelfQ + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / ShelfQ + k * k) / a0};
    k = std::tan(std::numbers::pi * CutFrequency / rate);
    a0 = 1 + k / CutQ + k * k;
    const Biquad cut{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / CutQ + k * k) / a0};
    return {shelf, cut};
}

double Lufs(double meanSquare) {
    return meanSquare > 0 ? std::max(Silence, Offset + 10 * std::log10(meanSquare)) : Silence;
}

/// The weighted power of each frame, both channels summed, as a running total from the start: entry n covers the
/// frames before n.
std::vector<double> WeightedEnergy(std::span<const float> samples, double rate) {
    const std::array<Biquad, 2> sections = EarWeighting(rate);
    const size_t frames = samples.size() / Channels;
    std::vector<double> total(frames + 1, 0);
    for (size_t channel = 0; channel < Channels; ++channel) {
        // Each section keeps its last two inputs and outputs.
        std::array<std::array<double, 4>, 2> state{};
        double sum = 0;
        for (size_t frame = 0; frame < frames; ++frame) {
            double value = samples[frame * Channels + channel];
            for (size_t index = 0; index < sections.size(); ++index) {
                const Biquad& f = sections[index];
                auto& [x1, x2, y1, y2] = state[index];
                const double y = f.b0 * value + f.b1 * x1 + f.b2 * x2 - f.a1 * y1 - f.a2 * y2;
                x2 = x1, x1 = value, y2 = y1, y1 = y;
                value = y;
            }
            sum += value * value;
            total[frame + 1] += sum;
        }
    }
    return total;
}

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

/// The taps that find the value a quarter, a half and three quarters of the way to the next sample, each from the
/// samples around it, windowed so that they die away smoothly, and scaled to pass a steady level unchanged.
std::array<std::array<double, 2 * Reach>, Phases - 1> InterpolatingTaps() {
    std::array<std::array<double, 2 * Reach>, Phases - 1> taps{};
    for (int phase = 1; phase < Phases; ++phase) {
        double sum = 0;
        for (int tap = 0; tap < 2 * Reach; ++tap) {
            const double distance = tap - (Reach - 1) - double(phase) / Phases;
            const double window = .42 + .5 * std::cos(std::numbers::pi * distance / Reach) +
                                  .08 * std::cos(2 * std::numbers::pi * distance / Reach);
            sum += taps[phase - 1][tap] = Sinc(distance) * window;
        }
        for (double& tap : taps[phase - 1]) tap /= sum;
    }
    return taps;
}

} // namespace

double IntegratedLoudness(std::span<const float> samples, double rate) {
    const std::vector<double> energy = WeightedEnergy(samples, rate);
    const size_t frames = energy.size() - 1;
    const auto block = std::min(frames, size_t(Block * rate)), step = std::max<size_t>(1, size_t(Step * rate));
    if (block == 0) return Silence;
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= frames; start += step)
        blocks.push_back((energy[start + block] - energy[start]) / double(block));
    const auto meanAbove = [&](double gate) {
        double sum = 0;
        size_t count = 0;
        for (const double power : blocks)
            if (Lufs(power) > gate) sum += power, ++count;
        return count != 0 ? sum / double(count) : 0.;
    };
    const double ungated = meanAbove(Silence);
    if (ungated == 0) return Silence;
    return Lufs(meanAbove(Lufs(ungated) + RelativeGate));
}

double LoudestStretch(std::span<const float> samples, double seconds, double rate) {
    const std::vector<double> energy = WeightedEnergy(samples, rate);
    const size_t frames = energy.size() - 1;
    const size_t length = std::min(frames, size_t(seconds * rate)), step = std::max<size_t>(1, length / 10);
    double loudest = 0;
    for (size_t start = 0; length != 0 && start + length <= frames; start += step)
        loudest = std::max(loudest, (energy[start + length] - energy[start]) / double(length));
    return Lufs(loudest);
}

std::vector<float> PeakEnvelope(std::span<const float> samples) {
    static const auto taps = InterpolatingTaps();
    const auto frames = std::ptrdiff_t(samples.size() / Channels);
    std::vector<float> envelope(size_t(frames), 0);
    for (size_t channel = 0; channel < Channels; ++channel) {
        const auto at = [&](std::ptrdiff_t frame) {
            return frame < 0 || frame >= frames ? 0.f : samples[size_t(frame) * Channels + channel];
        };
        for (std::ptrdiff_t frame = 0; frame < frames; ++frame) {
            double peak = std::abs(at(frame));
            for (const auto& phase : taps) {
                double value = 0;
                for (int tap = 0; tap < 2 * Reach; ++tap) value += phase[tap] * at(frame - (Reach - 1) + tap);
                peak = std::max(peak, std::abs(value));
            }
            envelope[size_t(frame)] = std::max(envelope[size_t(frame)], float(peak));
        }
    }
    return envelope;
}

double TruePeak(std::span<const float> samples) {
    const std::vector<float> envelope = PeakEnvelope(samples);
    return Decibels(envelope.empty() ? 0 : *std::ranges::max_element(envelope));
}

double Decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

} // namespace art
