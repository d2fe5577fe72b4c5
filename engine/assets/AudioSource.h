#pragma once

#include "engine/platform/Audio.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, and falls silent when it is disabled or hidden.
class AudioSource final : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// From the beginning.
    void Play();
    void Stop();
    bool IsPlaying() const;

    /// Read by Play.
    bool loop = false;

private:
    void OnDisable() override { Stop(); }

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    VoiceId voice = noVoice;
};

} // namespace engine
