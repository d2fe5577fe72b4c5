/*
 * Plays decoded clips on the mixer's channels and long compressed ones on its single music stream.
 * Load makes that choice, Play follows it, and the voice id that Play returns leads the other
 * calls back to the channel or stream. Ids count upwards, so one whose sound has been replaced
 * matches nothing and is ignored. Advance has to be called regularly, since it releases the clips
 * that have ended. The device is opened before the player is constructed, and the player's
 * destructor closes it.
 */
#include "engine/platform/desktop/MixerAudio.h"

#include "engine/assets/Numbers.h"
#include "engine/assets/SoundFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SilentAudio.h"
#include "engine/platform/desktop/Hush.h"
#include "engine/platform/desktop/Limiter.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 32;
// Ten seconds of stereo floats at 44100 Hz already take about 3.5 MB; longer compressed clips are
// streamed instead.
constexpr float longestDecodedSeconds = 10;

// The bytes are not copied, so they must outlive whatever reads from the result.
SDL_RWops* OpenBytes(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// Full volume is 128 steps: 0.5 gives 64, and 1.5 is held at 128. A negative number would make
// SDL_mixer report the volume instead of setting it, hence the lower bound.
int MixerVolume(float volume) {
    return std::clamp(RoundToInt(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME);
}

/// Holds either the decoded samples or, for a clip that streams, the file.
struct MixerClip final : AudioClip {
    using AudioClip::AudioClip;
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
    // Read from while the stream plays, so the clip has to stay alive until the music is freed.
    std::string file;
};

/// The voices are summed in floating point, where nothing clips, and the limiter brings the sum within full scale.
void LimitMix(void* limiter, Uint8* stream, int bytes) {
    // SDL_mixer calls this on the audio thread. The span counts samples, not frames: 1024 stereo
    // frames are 8192 bytes, or 2048 floats.
    static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

class MixerAudio final : public Audio {
public:
    MixerAudio() {
        Mix_AllocateChannels(channelCount);
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        limiter = LimiterFor(rate, format, channels);
        if (limiter) Mix_SetPostMix(LimitMix, limiter.get());
    }

    ~MixerAudio() override {
        // The order matters: the audio thread must let go of the limiter before it is destroyed,
        // and playback must end before the clips are released.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        StopStream();
        channels = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<AudioClip> Load(std::string name, std::string bytes) override {
        const SoundInfo info = InspectSound(name, bytes);
        auto clip = std::make_shared<MixerClip>(std::move(name), info.length);
        // A compressed clip of 12 seconds streams, one of 8 is decoded here, and an uncompressed
        // one is loaded whole at any length.
        if (info.compressed && info.length > longestDecodedSeconds) {
            clip->file = std::move(bytes);
            return clip;
        }
        clip->samples.reset(Mix_LoadWAV_RW(OpenBytes(bytes), SDL_TRUE));
        if (!clip->samples) throw std::runtime_error(fmt::format("sound {}: {}", clip->Name(), Mix_GetError()));
        return clip;
    }

    VoiceId Play(std::shared_ptr<AudioClip> anyClip, float volume, bool loop) override {
        // A null clip, or one of another kind, gives no voice.
        const auto clip = std::dynamic_pointer_cast<MixerClip>(std::move(anyClip));
        if (!clip) return noVoice;
        return clip->samples ? PlayOnChannel(clip, volume, loop) : PlayAsStream(clip, volume, loop);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    }

    void Stop(VoiceId voice) override {
        if (IsStream(voice)) StopStream();
        if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
    }

    bool IsPlaying(VoiceId voice) const override {
        if (IsStream(voice)) return Mix_PlayingMusic() != 0;
        const int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel) != 0;
    }

    void Advance(float) override {
        if (music && !Mix_PlayingMusic()) StopStream();
        for (int channel = 0; channel < channelCount; ++channel) {
            // Drops this player's hold on the clip, so its samples can be freed once nobody else
            // keeps it.
            if (channels[channel].clip && !Mix_Playing(channel)) channels[channel] = {};
        }
    }

private:
    struct Voice {
        VoiceId id = noVoice;
        std::shared_ptr<MixerClip> clip;
    };

    VoiceId PlayOnChannel(const std::shared_ptr<MixerClip>& clip, float volume, bool loop) {
        // Gives -1 when all 32 channels are busy; the new sound is then dropped and no playing one
        // is cut off.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return noVoice;
        // Set before the start, or the first moments could sound at the volume of the channel's
        // previous voice.
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, clip->samples.get(), loop ? -1 : 0) < 0) return noVoice;
        channels[channel] = {++lastVoice, clip};
        return lastVoice;
    }

    VoiceId PlayAsStream(const std::shared_ptr<MixerClip>& clip, float volume, bool loop) {
        StopStream();
        music = Mix_LoadMUS_RW(OpenBytes(clip->file), SDL_TRUE);
        Mix_VolumeMusic(MixerVolume(volume));
        // Music counts plays, so 1 means once, where a channel counts repeats and takes 0 for
        // that; -1 loops in both.
        if (!music || Mix_PlayMusic(music, loop ? -1 : 1) < 0) {
            LogError(fmt::format("sound {}: {}", clip->Name(), Mix_GetError()));
            StopStream();
            return noVoice;
        }
        stream = {++lastVoice, clip};
        return lastVoice;
    }

    void StopStream() {
        // The music goes first because it still reads from the file in the clip that the next line
        // releases. With no music this does nothing, so it can be called at any time.
        Mix_FreeMusic(std::exchange(music, nullptr));
        stream = {};
    }

    bool IsStream(VoiceId voice) const { return voice != noVoice && voice == stream.id; }

    int ChannelOf(VoiceId voice) const {
        const auto found = std::ranges::find(channels, voice, &Voice::id);
        // Idle channels carry noVoice as their id, so searching for it would find one of them; it
        // has to be ruled out separately.
        return voice == noVoice || found == channels.end() ? -1 : static_cast<int>(found - channels.begin());
    }

    std::array<Voice, channelCount> channels;
    Voice stream;
    Mix_Music* music = nullptr;
    VoiceId lastVoice = noVoice;
    std::unique_ptr<Limiter> limiter;
};

} // namespace

std::unique_ptr<Limiter> LimiterFor(int sampleRate, std::uint16_t format, int channels) {
    if (format == AUDIO_F32SYS && sampleRate > 0 && channels > 0)
        return std::make_unique<Limiter>(sampleRate, channels);
    LogWarning(fmt::format("The sound device takes no floating-point samples (format {:#x}); without the limiter, "
                           "loud moments may clip.",
                           format));
    return nullptr;
}

std::unique_ptr<Audio> MakeMixerAudio() {
    const bool started = Hushed([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) == 0;
    // The constructor queries the open device, so it may run only after both steps have succeeded.
    if (started && Hushed([] { return Mix_OpenAudio(sampleRate, AUDIO_F32SYS, 2, bufferFrames); }) == 0) {
        Mix_Init(MIX_INIT_OGG);
        return std::make_unique<MixerAudio>();
    }
    LogWarning(fmt::format("No sound device ({}); playing without sound.", SDL_GetError()));
    // The subsystem stays: closing it waits for its watcher of new devices to wake, which holds the start up for a
    // tenth of a second.
    return std::make_unique<SilentAudio>();
}

} // namespace engine
