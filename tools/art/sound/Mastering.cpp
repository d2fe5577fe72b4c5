#include "tools/art/sound/Mastering.h"

#include "tools/art/sound/Loudness.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

namespace art {

namespace {

// Loudness in LUFS, of the whole for music and of the loudest stretch for an effect, which is then heard a little
// above the music it plays over.
constexpr double MusicLoudness = -16;
constexpr double EffectLoudness = -13;
constexpr double EffectStretch = .4; ///< seconds
constexpr double Tolerance = .1;
/// Peaks, between samples too, stay below this many dB: the rest is room for the overshoot of lossy coding, so
/// that the decoded sound stays below -1.
constexpr double Ceiling = -2;
constexpr double Inaudible = -46; ///< relative to the peak

/// A peak is turned down a little before it comes, and the sound comes back up slowly after it.
constexpr double LookAhead = .0015, Release = .08; ///< seconds

constexpr size_t Moment = SampleRate / 10 * Channels;

constexpr double VorbisQuality = .4;

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void FoldTail(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void FadeTail(Samples& samples) {
    const auto floor = float(Peak(samples) * Amplitude(Inaudible));
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    samples.resize(end / Channels * Channels + Moment);
    for (size_t left = 0; left < Moment; ++left) samples[samples.size() - 1 - left] *= float(left) / Moment;
}

/// Holds every peak below the ceiling by turning the sound down smoothly around it, both channels alike. Music wraps
/// round, so that a peak near its end turns down its start.
void Limit(Samples& samples, bool loops) {
    const std::vector<float> envelope = PeakEnvelope(samples);
    const auto frames = std::ptrdiff_t(envelope.size());
    const auto reach = std::ptrdiff_t(LookAhead * SampleRate);
    const auto frame = [&](std::ptrdiff_t index) -> std::optional<size_t> {
        if (loops) return size_t((index % frames + frames) % frames);
        if (index < 0 || index >= frames) return std::nullopt;
        return size_t(index);
    };
    // The lowest gain that any peak within reach needs.
    const double ceiling = Amplitude(Ceiling);
    std::vector<double> gain(envelope.size(), 1);
    for (std::ptrdiff_t index = 0; index < frames; ++index) {
        if (envelope[size_t(index)] <= ceiling) continue;
        const double needed = ceiling / envelope[size_t(index)];
        for (std::ptrdiff_t near = index - reach + 1; near < index + reach; ++near)
            if (const auto at = frame(near)) gain[*at] = std::min(gain[*at], needed);
    }
    // Coming back up never outruns the next peak, and a loop goes round twice to settle its start.
    const double recovery = 1 - std::exp(-1 / (Release * SampleRate));
    double level = 1;
    for (std::ptrdiff_t index = 0; index < (loops ? 2 : 1) * frames; ++index) {
        double& wanted = gain[*frame(index)];
        wanted = level = std::min(wanted, level + (1 - level) * recovery);
    }
    // Each frame takes the mean of the gains of the frames up to it, none of which exceeds what it needs itself.
    const auto gainAt = [&](std::ptrdiff_t index) {
        const auto at = frame(index);
        return at ? gain[*at] : 1.;
    };
    std::vector<double> smooth(envelope.size());
    double sum = 0;
    for (std::ptrdiff_t index = 1 - reach; index <= 0; ++index) sum += gainAt(index);
    for (std::ptrdiff_t index = 0; index < frames; ++index) {
        smooth[size_t(index)] = sum / double(reach);
        sum += gainAt(index + 1) - gainAt(index + 1 - reach);
    }
    for (size_t index = 0; index < samples.size(); ++index) samples[index] *= float(smooth[index / Channels]);
}

} // namespace

Samples Master(Samples samples, const Score& score) {
    if (score.loops)
        FoldTail(samples, SamplesBefore(score.beats, score));
    else
        FadeTail(samples);
    const auto measure = [&] {
        return score.loops ? IntegratedLoudness(samples) : LoudestStretch(samples, EffectStretch);
    };
    const double wanted = score.loudness.value_or(score.loops ? MusicLoudness : EffectLoudness);
    if (Peak(samples) == 0) throw std::runtime_error("it is silent");
    // Turning peaks down takes a little of the loudness, which the next round makes up.
    double level = measure();
    for (int round = 0; round == 0 || (round < 4 && std::abs(level - wanted) > Tolerance); ++round) {
        const auto gain = float(Amplitude(wanted - level));
        for (float& sample : samples) sample *= gain;
        Limit(samples, score.loops);
        level = measure();
    }
    return samples;
}

void SaveOgg(const Samples& samples, const fs::path& file) {
    SF_INFO format{.samplerate = SampleRate, .channels = Channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> sound(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
    if (!sound) throw std::runtime_error("cannot write " + file.string());
    double quality = VorbisQuality;
    sf_command(sound.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    // The encoder keeps its input on the stack, so it is fed a little at a time.
    for (size_t start = 0; start < samples.size(); start += Moment) {
        const auto count = sf_count_t(std::min(Moment, samples.size() - start));
        if (sf_write_float(sound.get(), samples.data() + start, count) != count)
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace art
