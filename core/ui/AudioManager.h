#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Plays the music and the sounds at the player's volumes. A source that is not set stays silent.
class AudioManager final : public Component {
public:
    static void Describe(Schema<AudioManager>& schema);

    /// These five let a sound that is still playing run on.
    void PlayMenuButton();
    void PlayHint();
    void PlayPenalty();
    void PlayFound();
    void PlayClick();
    /// Starts anew every time.
    void PlayRotate();

    /// Plays the sound of that file name from "Sounds/" in a slot, at a share of the sound volume.
    void PlaySpecificSound(const std::string& name, int index, float volume, bool isLoop);
    /// Plays the slot's sound again.
    void PlaySpecificSound(int index);
    void StopSpecificSound(int index);

    /// Reads both of the player's volumes and applies them.
    void UpdateVolumes(bool firstLaunch);
    void LoadMaxVolume();
    /// From silence to the music volume.
    void fadeIn(const Ref<AudioSource>& source, float time, float delay);
    /// Ends all other fades, and stops the source when it is silent.
    void fadeOut(const Ref<AudioSource>& source, float time, float delay);

    float musicVolume = 0;
    float soundVolume = 0;
    Ref<AudioSource> BackgroundSource;
    Ref<AudioSource> MenuButonSource;
    Ref<AudioSource> HintSource;
    Ref<AudioSource> PenaltySource;
    Ref<AudioSource> FoundSource;
    Ref<AudioSource> ClickSource;
    Ref<AudioSource> RotateSource;
    /// The slots, which are made as they are needed.
    std::vector<Ref<AudioSource>> SpecificSource;

private:
    enum class Fade { In, Out };

    void OnCreate() override;
    void OnStart() override;
    void OnQuit() override;
    Routine RunFade(Ref<AudioSource> source, Fade fade, float time, float delay);
};

/// The sound of a button, which nearly every button makes.
void PlayClick();

} // namespace fennow
