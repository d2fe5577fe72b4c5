/*
 * Plays music and effects through AudioManager on a silent audio device and checks volumes, fades
 * and voices as time is moved on. Settings stored before Stage are picked up at the start, while
 * later changes go through SetMusicVolume.
 */
#include "core/ui/AudioManager.h"

#include "engine/assets/AudioSource.h"
#include "engine/platform/SilentAudio.h"
#include "tests/support/StageTest.h"

namespace fennow {
namespace {

class AudioManagerTest : public StageTest {
protected:
    static AudioManager& Sounds() { return *App().AudioManager(); }
    // Takes the highest id of an ordered container, which is the newest voice as long as ids grow.
    // At least one voice must exist, since an empty container has no last entry.
    VoiceId NewestVoice() { return As<SilentAudio>(platform.audio).Voices().rbegin()->first; }
    static void SetMusicVolume(float volume) {
        App().SetMusicVolume(volume);
        Sounds().UpdateVolumes(false);
    }
};

TEST_F(AudioManagerTest, TheLastMusicFadesInAtTheStart) {
    platform.preferences->SetString("BackgroundSourceClip", "Sounds/evening");
    Stage();
    const Ref<AudioSource> music = Sounds().BackgroundSource;
    EXPECT_EQ(music->Clip()->Name(), "evening");
    EXPECT_LT(music->Volume(), 0.05f);
    Wait(2.1f);
    EXPECT_NEAR(music->Volume(), 0.5f, 0.001f);
}

TEST_F(AudioManagerTest, TheVolumeSettingWinsOverAFade) {
    Stage();
    const Ref<AudioSource> music = Sounds().BackgroundSource;
    Wait(0.5f);
    // The fade-in is still running at half a second. Its remaining time must not lift the volume
    // off zero again.
    SetMusicVolume(0);
    Wait(2);
    EXPECT_EQ(music->Volume(), 0);
    SetMusicVolume(0.8f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(As<OfflineAdverts>(platform.adverts).volume, 0.8f);

    Sounds().fadeOut(music, 0.5f, 0);
    Wait(0.6f);
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(AudioManagerTest, AFadeOutEndsTheFadeInAndStopsTheMusic) {
    Stage();
    const Ref<AudioSource> music = Sounds().BackgroundSource;
    Wait(0.5f);
    // The fade waits 0.2 seconds and then takes 0.5, so it ends at 0.7: the music still plays at
    // 0.6 and has stopped by 0.9.
    Sounds().fadeOut(music, 0.5f, 0.2f);
    Wait(0.6f);
    EXPECT_TRUE(music->IsPlaying());
    Wait(0.3f);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_NEAR(music->Volume(), 0, 0.001f);
}

TEST_F(AudioManagerTest, AClickRunsOnWhileATurnStartsAnew) {
    Stage();
    Sounds().PlayMenuButton();
    const VoiceId click = NewestVoice();
    Sounds().PlayMenuButton();
    // The same voice id means the second click left the running sound alone. The second turn gets
    // a new id, so it was started afresh.
    EXPECT_EQ(NewestVoice(), click);
    Sounds().PlayRotate();
    const VoiceId turn = NewestVoice();
    Sounds().PlayRotate();
    EXPECT_NE(NewestVoice(), turn);
}

TEST_F(AudioManagerTest, SlotsAreMadeOnDemand) {
    Stage();
    Sounds().PlaySpecificSound("Some/Folder/chime.mp3", 7, 0.5f, true);
    const Ref<AudioSource> slot = Sounds().SpecificSource.at(7);
    // A clip that can't be found leaves the slot as it was. The volume stays 0.25, the requested
    // 0.5 times a sound setting of 0.5; the second call's 1 would have given 0.5.
    Sounds().PlaySpecificSound("absent", 7, 1, false);
    EXPECT_EQ(slot->Clip()->Name(), "chime");
    EXPECT_EQ(slot->Volume(), 0.25f);
    Sounds().StopSpecificSound(20);
    EXPECT_TRUE(slot->IsPlaying());
    Sounds().StopSpecificSound(7);
    EXPECT_FALSE(slot->IsPlaying());
}

TEST_F(AudioManagerTest, TheSoundSliderPlaysOneSampleWhenItRests) {
    Stage(R"(<VolumeController soundSlider="Sound" musicSlider="Music"/>
        <object name="Music" hidden="true"><Slider/></object>
        <object name="Sound"><Image/><Slider onChanged="VolumeController.OnSoundVolumeChange"/></object>)");
    Press({200, 300});
    // Each move restarts the delay, so 0.3 seconds after a move is too early and 0.6 is enough.
    // The final volume is 960 / 1280 = 0.75.
    for (const float x : {400.f, 700.f, 960.f}) {
        MoveTo({x, 300});
        Wait(0.3f);
        EXPECT_FALSE(Sounds().FoundSource->IsPlaying());
    }
    Wait(0.3f);
    EXPECT_TRUE(Sounds().FoundSource->IsPlaying());
    EXPECT_FLOAT_EQ(Sounds().FoundSource->Volume(), 0.75f);
}

TEST_F(AudioManagerTest, AToggleButtonShowsSilence) {
    // Only the sound setting is saved as zero, so the music button must keep its mark hidden.
    platform.preferences->SetFloat("SoundVolume", 0);
    Stage(R"(<object name="SoundButton"><Image/><VolumeSetter OffGO="Off"/><object name="Off" hidden="true"/></object>
        <object name="MusicButton"><Image/><VolumeSetter OffGO="Off"/><object name="Off" hidden="true"/></object>)");
    EXPECT_TRUE(Find("SoundButton/Off"));
    EXPECT_FALSE(Find("MusicButton/Off"));
}

} // namespace
} // namespace fennow
