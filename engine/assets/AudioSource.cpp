/*
 * Plays a clip through the platform's audio and remembers the voice it was given, which later
 * calls use to change, query or stop the sound.
 */
#include "engine/assets/AudioSource.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace engine {

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Field("clip", &AudioSource::clip);
    schema.Field("volume", &AudioSource::volume);
    schema.Field("loop", &AudioSource::loop);
    schema.Handler("Play", &AudioSource::Play);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    // Setting the same clip again lets it play on.
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    Outside().audio->SetVolume(voice, volume);
}

void AudioSource::Play() {
    // Comes before the check, so the old sound ends even when no new one may start.
    Stop();
    if (IsWorking()) voice = Outside().audio->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    Outside().audio->Stop(std::exchange(voice, noVoice));
}

bool AudioSource::IsPlaying() const {
    return Outside().audio->IsPlaying(voice);
}

} // namespace engine
