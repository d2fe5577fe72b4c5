#include "engine/platform/SilentAudio.h"
#include "engine/platform/desktop/Limiter.h"
#include "engine/platform/desktop/MixerAudio.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

constexpr int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

std::string Silence(int format, int seconds) {
    const TemporaryFolder folder;
    SF_INFO info = {.samplerate = 8000, .channels = 1, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    const std::vector<short> second(info.samplerate);
    for (int written = 0; written < seconds; ++written) sf_write_short(file, second.data(), info.samplerate);
    sf_close(file);
    return *folder.Read("sound");
}

/// A tone at the given amplitude, in both channels.
std::vector<float> Tone(float amplitude, int frames) {
    std::vector<float> samples;
    for (int frame = 0; frame < frames; ++frame)
        samples.insert(samples.end(), 2, amplitude * std::sin(2 * std::numbers::pi_v<float> * 440 * frame / 44100));
    return samples;
}

std::string Wav(const std::vector<float>& samples) {
    const TemporaryFolder folder;
    SF_INFO info = {.samplerate = 44100, .channels = 2, .format = wav};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return *folder.Read("sound");
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

std::unique_ptr<Audio> MixerOn(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto audio = MakeMixerAudio();
    unsetenv("SDL_AUDIODRIVER");
    return audio;
}

TEST(Audio, WithoutADeviceVoicesEndOnSimulatedTime) {
    const CapturedLog log;
    const auto audio = MixerOn("absent");
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("No sound device")));

    const VoiceId once = audio->Play(audio->Load("bell", Silence(wav, 2)), 1, false);
    const VoiceId looped = audio->Play(audio->Load("tune", Silence(ogg, 1)), 1, true);
    audio->Advance(1.9f);
    EXPECT_TRUE(audio->IsPlaying(once));
    audio->Advance(0.2f);
    EXPECT_FALSE(audio->IsPlaying(once));
    EXPECT_TRUE(audio->IsPlaying(looped));
}

TEST(Audio, EffectsOverlapAndANewStreamReplacesTheOld) {
    const auto audio = MixerOn("dummy");
    ASSERT_FALSE(dynamic_cast<SilentAudio*>(audio.get()));
    const auto tune = audio->Load("tune", Silence(ogg, 20));
    const auto bell = audio->Load("bell", Silence(ogg, 1));
    EXPECT_FLOAT_EQ(tune->Length(), 20);

    const VoiceId oldTune = audio->Play(tune, 1, true);
    const VoiceId oldBell = audio->Play(bell, 1, true);
    audio->Stop(oldBell);
    std::vector<VoiceId> playing = {audio->Play(tune, 1, false)};
    for (int count = 0; count < 12; ++count) playing.push_back(audio->Play(bell, 0.5f, true));
    EXPECT_FALSE(audio->IsPlaying(oldTune) || audio->IsPlaying(oldBell));

    for (const VoiceId ended : {oldTune, oldBell, noVoice}) audio->Stop(ended);
    audio->Advance(0);
    for (const VoiceId voice : playing) EXPECT_TRUE(audio->IsPlaying(voice));
}

TEST(Audio, ABrokenFileIsAnErrorThatNamesIt) {
    const auto audio = MixerOn("dummy");
    for (const std::string& bytes : {std::string(), std::string("RIFF????WAVE"), Silence(ogg, 1).substr(0, 100)}) {
        EXPECT_THAT([&] { audio->Load("Sounds/bell", bytes); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Sounds/bell")));
    }
}

TEST(Audio, TheLimiterPassesQuietSoundAndHoldsLoudSoundBelowFullScale) {
    // A quiet tone, then a burst far over full scale, then the quiet tone again.
    std::vector<float> input = Tone(0.5f, 4410);
    for (const auto& [amplitude, frames] : {std::pair(1.8f, 4410), std::pair(0.5f, 22050)}) {
        const std::vector<float> part = Tone(amplitude, frames);
        input.insert(input.end(), part.begin(), part.end());
    }
    // Taken in pieces of uneven size, as the device asks for them.
    Limiter limiter(44100, 2);
    std::vector<float> output = input;
    for (size_t start = 0; start < output.size(); start += 2 * 37)
        limiter.Process(std::span(output).subspan(start, std::min<size_t>(2 * 37, output.size() - start)));

    const auto delay = static_cast<size_t>(2 * limiter.Delay());
    const auto heard = [&](size_t from, size_t to) { return std::span(output).subspan(from + delay, to - from); };
    const auto played = [&](size_t from, size_t to) { return std::span(input).subspan(from, to - from); };
    EXPECT_TRUE(std::ranges::equal(heard(0, 8000), played(0, 8000)));
    EXPECT_LE(Peak(output), Limiter::ceiling);
    EXPECT_GT(Peak(heard(8820, 17640)), 0.95f * Limiter::ceiling);
    // Less than half a second after the burst the quiet tone is back at its own level.
    EXPECT_NEAR(Peak(heard(input.size() - 8820, input.size() - delay)), 0.5f, 0.01f);
}

TEST(Audio, MusicAndEffectsTogetherNeverClip) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    {
        const auto audio = MixerOn("disk");
        unsetenv("SDL_DISKAUDIOFILE");
        ASSERT_FALSE(dynamic_cast<SilentAudio*>(audio.get()));
        const auto loud = audio->Load("loud", Wav(Tone(0.8f, 44100 / 4)));
        audio->Play(loud, 1, false);
        audio->Play(loud, 1, false);
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // The device writes what the mixer gives it, as floating point.
    const std::string bytes = *folder.Read("out.raw");
    std::vector<float> written(bytes.size() / sizeof(float));
    std::memcpy(written.data(), bytes.data(), written.size() * sizeof(float));
    EXPECT_GT(Peak(written), 0.95f * Limiter::ceiling);
    EXPECT_LE(Peak(written), Limiter::ceiling);
}

} // namespace
} // namespace engine
