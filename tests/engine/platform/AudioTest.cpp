/*
 * Checks voices, loading errors and the limiter, first each alone and then together through a
 * device that writes to disk. Silence and Encoded make sound files in memory, while Tone and Burst
 * make raw samples that Limited sends through a Limiter. Samples are interleaved in two channels,
 * so an index into them is twice the frame number. MixerOn picks the SDL driver through the
 * environment, which the whole process shares, so these tests must not run side by side in one
 * process.
 */
#include "engine/platform/SilentAudio.h"
#include "engine/platform/desktop/Limiter.h"
#include "engine/platform/desktop/MixerAudio.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <SDL.h>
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

// Writes one block of 8000 zero samples for each second, so the length of the sound is exact. The
// rate is kept low to keep the files small for the tests that need only a duration.
std::string Silence(int format, int seconds) {
    const TemporaryFolder folder;
    SF_INFO info = {.samplerate = 8000, .channels = 1, .format = format};
    SNDFILE* file = sf_open((folder / "sound").c_str(), SFM_WRITE, &info);
    const std::vector<short> second(info.samplerate);
    for (int written = 0; written < seconds; ++written) sf_write_short(file, second.data(), info.samplerate);
    // Closing completes the file, so it has to come before the file is read back.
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

// The count given to sf_write_float is in single samples, not frames, so the size of the
// interleaved vector fits as it is.
std::string Encoded(int format, const std::vector<float>& samples) {
    const TemporaryFolder folder;
    SF_INFO info = {.samplerate = 44100, .channels = 2, .format = format};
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

/// A quiet tone, a burst of that amplitude far over full scale, and the quiet tone for that many frames more.
std::vector<float> Burst(float amplitude, int framesAfter) {
    std::vector<float> input = Tone(0.5f, 4410);
    for (const auto& [level, frames] : {std::pair(amplitude, 4410), std::pair(0.5f, framesAfter)}) {
        const std::vector<float> part = Tone(level, frames);
        input.insert(input.end(), part.begin(), part.end());
    }
    return input;
}

/// Taken in pieces of uneven size, as the device asks for them.
std::vector<float> Limited(std::vector<float> samples, Limiter& limiter) {
    // A piece is 37 frames of two channels. 4410 is no multiple of 37, so the level changes inside
    // a piece, and the last piece may be shorter.
    for (size_t start = 0; start < samples.size(); start += 2 * 37)
        limiter.Process(std::span(samples).subspan(start, std::min<size_t>(2 * 37, samples.size() - start)));
    return samples;
}

/// The least ratio of peak to root mean square over the stretches of 10 ms that are loud. A tone has the square root
/// of 2 however it is turned down; flattened tops, the mark of clipping, bring it down towards 1.
float LeastCrestOfLoudParts(std::span<const float> samples) {
    // 441 frames at 44100 Hz are 10 ms, times two channels. A rest shorter than this at the end is
    // not looked at.
    constexpr size_t stretch = 2 * 441;
    float least = std::numeric_limits<float>::infinity();
    for (size_t start = 0; start + stretch <= samples.size(); start += stretch) {
        const auto part = samples.subspan(start, stretch);
        // Quiet stretches say nothing about clipping. If no stretch is loud the result stays
        // infinite and passes any lower bound, so a caller has to check the peak as well.
        if (Peak(part) < 0.5f * Limiter::ceiling) continue;
        double squares = 0;
        for (const float sample : part) squares += double(sample) * sample;
        least = std::min(least, Peak(part) / static_cast<float>(std::sqrt(squares / stretch)));
    }
    return least;
}

// SDL reads the variable while the audio is being opened, so it is set just before and removed
// right after, and the choice does not leak into the next test.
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

    // The lengths come from the files: the bell of 2 s still plays at 1.9 s and has ended at 2.1
    // s, while the looped tune goes on past its single second.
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
    // Makes sure that the mixer itself is under test and not the fallback, which would make the
    // checks below meaningless.
    ASSERT_FALSE(dynamic_cast<SilentAudio*>(audio.get()));
    const auto tune = audio->Load("tune", Silence(ogg, 20));
    const auto bell = audio->Load("bell", Silence(ogg, 1));
    EXPECT_FLOAT_EQ(tune->Length(), 20);

    const VoiceId oldTune = audio->Play(tune, 1, true);
    const VoiceId oldBell = audio->Play(bell, 1, true);
    audio->Stop(oldBell);
    std::vector<VoiceId> playing = {audio->Play(tune, 1, false)};
    // Twelve bells at once, over the running tune, must all find room without pushing one another
    // out.
    for (int count = 0; count < 12; ++count) playing.push_back(audio->Play(bell, 0.5f, true));
    EXPECT_FALSE(audio->IsPlaying(oldTune) || audio->IsPlaying(oldBell));

    // Ids of ended voices, and the id that stands for none, must do nothing here, even where a
    // newer voice has taken the old one's place.
    for (const VoiceId ended : {oldTune, oldBell, noVoice}) audio->Stop(ended);
    audio->Advance(0);
    for (const VoiceId voice : playing) EXPECT_TRUE(audio->IsPlaying(voice));
}

TEST(Audio, ABrokenFileIsAnErrorThatNamesIt) {
    const auto audio = MixerOn("dummy");
    // An empty file, a RIFF header with nothing behind it, and an Ogg file cut off after 100
    // bytes.
    for (const std::string& bytes : {std::string(), std::string("RIFF????WAVE"), Silence(ogg, 1).substr(0, 100)}) {
        EXPECT_THAT([&] { audio->Load("Sounds/bell", bytes); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr("Sounds/bell")));
    }
}

TEST(Audio, TheLimiterPassesQuietSoundAndHoldsLoudSoundBelowFullScale) {
    const std::vector<float> input = Burst(1.8f, 3 * 44100);
    Limiter limiter(44100, 2);
    const std::vector<float> output = Limited(input, limiter);

    // The limiter puts out sound later than it takes it in. The delay is counted in frames, hence
    // the factor of two, and heard adds it so that equal positions in heard and played mean the
    // same moment.
    const auto delay = static_cast<size_t>(2 * limiter.Delay());
    const auto heard = [&](size_t from, size_t to) { return std::span(output).subspan(from + delay, to - from); };
    const auto played = [&](size_t from, size_t to) { return std::span(input).subspan(from, to - from); };
    // The burst starts at sample 8820, so this part ends shortly before it. Quiet sound must come
    // through bit for bit, not just nearly.
    EXPECT_TRUE(std::ranges::equal(heard(0, 8000), played(0, 8000)));
    EXPECT_LE(Peak(output), Limiter::ceiling);
    // The burst lies at samples 8820 to 17640. It must stay close to the ceiling, or the limiter
    // would be turning it down too far.
    EXPECT_GT(Peak(heard(8820, 17640)), 0.95f * Limiter::ceiling);
    // Less than half a second after the burst the quiet tone is back at its own level, and in the end it is whole.
    EXPECT_NEAR(Peak(heard(17640 + 44100, 17640 + 2 * 44100)), 0.5f, 0.01f);
    // The last samples of the input are still inside the limiter when the input ends, so the
    // comparison stops earlier by the delay.
    const size_t end = input.size() - delay;
    EXPECT_TRUE(std::ranges::equal(heard(end - 44100, end), played(end - 44100, end)));
}

TEST(Audio, NoBurstComesOutAboveTheCeiling) {
    std::vector<float> over;
    // Counting in whole hundredths keeps the 301 steps from 1.00 to 4.00 free of accumulated
    // rounding. A new limiter for each one keeps the last burst from influencing the next, and
    // collecting the failures shows every amplitude concerned.
    for (int hundredths = 100; hundredths <= 400; ++hundredths) {
        const float amplitude = static_cast<float>(hundredths) / 100;
        Limiter limiter(44100, 2);
        if (Peak(Limited(Burst(amplitude, 4410), limiter)) > Limiter::ceiling) over.push_back(amplitude);
    }
    EXPECT_THAT(over, testing::IsEmpty());
}

TEST(Audio, WithoutFloatingPointSamplesTheLimiterCannotRunAndSaysSo) {
    const CapturedLog log;
    EXPECT_FALSE(LimiterFor(44100, AUDIO_S16SYS, 2));
    EXPECT_THAT(log.lines, testing::ElementsAre(HasSubstr("without the limiter")));
    EXPECT_TRUE(LimiterFor(44100, AUDIO_F32SYS, 2));
    EXPECT_THAT(log.lines, testing::SizeIs(1));
}

TEST(Audio, MusicAndEffectsTogetherNeverClip) {
    const TemporaryFolder folder;
    setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
    {
        // The inner block destroys the audio and so closes the device before its file is read.
        const auto audio = MixerOn("disk");
        unsetenv("SDL_DISKAUDIOFILE");
        ASSERT_FALSE(dynamic_cast<SilentAudio*>(audio.get()));
        // Long enough to be streamed, as music is.
        const auto music = audio->Load("music", Encoded(ogg, Tone(0.5f, 11 * 44100)));
        const auto effect = audio->Load("effect", Encoded(wav, Tone(0.8f, 44100 / 4)));
        // Together the amplitudes can reach 0.5 + 0.8 + 0.8 = 2.1, about twice full scale.
        audio->Play(music, 1, true);
        audio->Play(effect, 1, false);
        audio->Play(effect, 1, false);
        // The device pulls sound in real time on its own thread, so the test has to wait; 400 ms
        // leave room for the whole effect of 250 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    // The device writes what the mixer gives it, as floating point.
    const std::string bytes = *folder.Read("out.raw");
    std::vector<float> written(bytes.size() / sizeof(float));
    std::memcpy(written.data(), bytes.data(), written.size() * sizeof(float));
    EXPECT_GT(Peak(written), 0.95f * Limiter::ceiling);
    EXPECT_LE(Peak(written), Limiter::ceiling);
    // Turned down, never cut off: a sum clipped before the limiter would come out with flat tops.
    EXPECT_GT(LeastCrestOfLoudParts(written), 1.3f);
}

} // namespace
} // namespace engine
