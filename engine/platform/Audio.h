#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// A sound that is ready to play on the `Audio` that loaded it.
class AudioClip {
public:
    AudioClip(std::string name, float length) : name(std::move(name)), length(length) {}
    virtual ~AudioClip() = default;

    const std::string& Name() const { return name; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::string name;
    float length;
};

/// One playing of a clip. Numbers are never reused, so calls with a finished voice do nothing.
using VoiceId = std::uint64_t;
inline constexpr VoiceId noVoice = 0;

/// Sound output. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Makes a clip of an Ogg Vorbis or WAV file. Throws, naming the clip, when the bytes are neither.
    /// This is the one call that may come from a loader thread.
    virtual std::shared_ptr<AudioClip> Load(std::string name, std::string bytes) = 0;

    /// Starts a voice, which keeps its clip alive. Gives `noVoice` for no clip or when nothing can play.
    virtual VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;

    /// Call once a frame with the frame's time; lets go of the voices that have ended.
    virtual void Advance(float seconds) = 0;
};

} // namespace engine
