#pragma once

#include "engine/platform/Audio.h"

#include <map>

namespace engine {

/// Makes no sound, but checks clips and ends voices on time, going by `Advance` alone.
class SilentAudio final : public Audio {
public:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        float played = 0;
    };

    std::shared_ptr<AudioClip> Load(std::string name, std::string bytes) override;
    VoiceId Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override { voices.erase(voice); }
    bool IsPlaying(VoiceId voice) const override { return voices.contains(voice); }
    void Advance(float seconds) override;

    /// What would be heard now, oldest first.
    const std::map<VoiceId, Voice>& Voices() const { return voices; }

private:
    std::map<VoiceId, Voice> voices;
    VoiceId lastVoice = noVoice;
};

} // namespace engine
