/*
 * Keeps the books of playing voices without a sound device: clips get their length from
 * `InspectSound`, and voices age only in `Advance`.
 */
#include "engine/platform/SilentAudio.h"

#include "engine/assets/SoundFile.h"

namespace engine {

std::shared_ptr<AudioClip> SilentAudio::Load(std::string name, std::string bytes) {
    const float length = InspectSound(name, bytes).length;
    return std::make_shared<AudioClip>(std::move(name), length);
}

VoiceId SilentAudio::Play(std::shared_ptr<AudioClip> clip, float volume, bool loop) {
    if (!clip) return noVoice;
    // Ids count up and are not reused, so an old id never reaches a newer voice.
    voices[++lastVoice] = {.clip = std::move(clip), .volume = volume, .loop = loop};
    return lastVoice;
}

void SilentAudio::SetVolume(VoiceId voice, float volume) {
    if (const auto found = voices.find(voice); found != voices.end()) found->second.volume = volume;
}

void SilentAudio::Advance(float seconds) {
    for (auto& [id, voice] : voices) voice.played += seconds;
    std::erase_if(voices, [](const auto& entry) {
        const Voice& voice = entry.second;
        // A looping voice stays until it is stopped; a 2 second clip ends once `played` reaches 2.
        return !voice.loop && voice.played >= voice.clip->Length();
    });
}

} // namespace engine
