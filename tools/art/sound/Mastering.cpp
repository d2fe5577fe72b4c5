#include "tools/art/sound/Mastering.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace art {

namespace {

// All in decibels below full scale.
constexpr double MusicLoudness = -23;
constexpr double EffectLoudness = -19;
constexpr double Ceiling = -2;    ///< leaves room for the overshoot that lossy coding adds
constexpr double Inaudible = -46; ///< relative to the peak

/// An effect is as loud as its loudest tenth of a second.
constexpr size_t Moment = SampleRate / 10 * Channels;

constexpr double VorbisQuality = .4;

float Amplitude(double decibels) {
    return float(std::pow(10, decibels / 20));
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float RootMeanSquare(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

float LoudestMoment(std::span<const float> samples) {
    float loudest = 0;
    for (size_t start = 0; start + Moment <= samples.size(); start += Moment / 10)
        loudest = std::max(loudest, RootMeanSquare(samples.subspan(start, Moment)));
    return loudest;
}

void FoldTail(Samples& samples, size_t length) {
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void FadeTail(Samples& samples) {
    const float floor = Peak(samples) * Amplitude(Inaudible);
    size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) <= floor) --end;
    samples.resize(end / Channels * Channels + Moment);
    for (size_t left = 0; left < Moment; ++left) samples[samples.size() - 1 - left] *= float(left) / Moment;
}

} // namespace

Samples Master(Samples samples, const Score& score) {
    if (score.loops)
        FoldTail(samples, SamplesBefore(score.beats, score));
    else
        FadeTail(samples);
    const float level = score.loops ? RootMeanSquare(samples) : LoudestMoment(samples);
    if (level == 0) throw std::runtime_error("it is silent");
    const float wanted = Amplitude(score.loudness.value_or(score.loops ? MusicLoudness : EffectLoudness));
    const float gain = std::min(wanted / level, Amplitude(Ceiling) / Peak(samples));
    for (float& sample : samples) sample *= gain;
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
