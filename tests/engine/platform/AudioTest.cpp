#include "engine/platform/SilentAudio.h"
#include "engine/platform/desktop/MixerAudio.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sndfile.h>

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

} // namespace
} // namespace engine
