/*
 * Drives one music source, six fixed sound sources and a growing list of numbered slots. OnCreate
 * silences the music, and OnStart reads the player's volumes, picks the first clip and fades it
 * in. UpdateVolumes later passes changed volumes to the sources. Fades run as routines that read
 * musicVolume on each frame, so a change made during a fade-in is followed at once.
 */
#include "core/ui/AudioManager.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Adverts.h"
#include "engine/scene/Schema.h"

namespace fennow {
namespace {

constexpr float firstFadeSeconds = 2;

void PlayUnlessPlaying(const Ref<AudioSource>& source) {
    // Rapid clicks do not cut off a sound that has already begun.
    if (source && !source->IsPlaying()) source->Play();
}

// Null for a slot outside the list as well as for one never filled, so callers need a single test.
Ref<AudioSource> SlotAt(const std::vector<Ref<AudioSource>>& slots, int index) {
    return index >= 0 && index < std::ssize(slots) ? slots[static_cast<std::size_t>(index)] : nullptr;
}

std::shared_ptr<AudioClip> FirstMusic() {
    // The path was stored by Navigation::GetMusicForLevel. Without one, the music is the first
    // location's when the map is skipped, and otherwise the menu's.
    if (Prefs().HasKey(SaveKeys::lastMusic)) return Assets().LoadAudioClip(Prefs().GetString(SaveKeys::lastMusic));
    AppController& app = *AppController::Instance;
    return app.IsSkipMap() ? app.GetMusicForLevel(firstLocationSceneIndex) : app.GetMenuBackgroundMusic();
}

} // namespace

void PlayClick() {
    // Plays the menu button's sound, not the one of the member function with this same name.
    AppController::Instance->AudioManager()->PlayMenuButton();
}

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("BackgroundSource", &AudioManager::BackgroundSource);
    schema.Field("MenuButonSource", &AudioManager::MenuButonSource);
    schema.Field("HintSource", &AudioManager::HintSource);
    schema.Field("PenaltySource", &AudioManager::PenaltySource);
    schema.Field("FoundSource", &AudioManager::FoundSource);
    schema.Field("ClickSource", &AudioManager::ClickSource);
    schema.Field("RotateSource", &AudioManager::RotateSource);
    schema.Field("SpecificSource", &AudioManager::SpecificSource);
}

void AudioManager::OnCreate() {
    // Keeps the music silent until OnStart fades it in.
    if (BackgroundSource) BackgroundSource->SetVolume(0);
}

void AudioManager::OnStart() {
    // Must precede the fade, which aims at musicVolume; that is 0 until it is loaded here.
    UpdateVolumes(true);
    VraUtils::VraDebugOut("BackgroundSourceClip: " + Prefs().GetString(SaveKeys::lastMusic));
    if (BackgroundSource) BackgroundSource->SetClip(FirstMusic());
    fadeIn(BackgroundSource, firstFadeSeconds, 0);
}

void AudioManager::OnQuit() {
    VraUtils::VraDebugOut("AudioManager: the application quits");
    StopRoutines();
}

void AudioManager::PlayMenuButton() {
    PlayUnlessPlaying(MenuButonSource);
}

void AudioManager::PlayHint() {
    PlayUnlessPlaying(HintSource);
}

void AudioManager::PlayPenalty() {
    PlayUnlessPlaying(PenaltySource);
}

void AudioManager::PlayFound() {
    PlayUnlessPlaying(FoundSource);
}

void AudioManager::PlayClick() {
    PlayUnlessPlaying(ClickSource);
}

void AudioManager::PlayRotate() {
    if (RotateSource) RotateSource->Play();
}

void AudioManager::PlaySpecificSound(const std::string& name, int index, float volume, bool isLoop) {
    if (index < 0) return;
    // Asking for slot 4 in a list of two makes five entries; 2 and 3 stay null until they are
    // used.
    if (index >= std::ssize(SpecificSource)) SpecificSource.resize(static_cast<std::size_t>(index) + 1);
    Ref<AudioSource>& slot = SpecificSource[static_cast<std::size_t>(index)];
    if (!slot) slot = Owner()->Add<AudioSource>();

    std::shared_ptr<AudioClip> clip = Assets().LoadAudioClip("Sounds/" + FileStem(name));
    // If the file cannot be loaded, the slot keeps its former clip and goes on playing it.
    if (!clip) return;
    slot->SetClip(std::move(clip));
    slot->loop = isLoop;
    // The volume is a share: 0.5 at a sound volume of 0.8 gives 0.4.
    slot->SetVolume(soundVolume * volume);
    slot->Play();
}

void AudioManager::PlaySpecificSound(int index) {
    if (const Ref<AudioSource> slot = SlotAt(SpecificSource, index)) slot->Play();
}

void AudioManager::StopSpecificSound(int index) {
    const Ref<AudioSource> slot = SlotAt(SpecificSource, index);
    if (!slot) return;
    slot->Stop();
    // Looping is cleared so that playing the slot again by its index sounds once.
    slot->loop = false;
    slot->SetVolume(1);
}

void AudioManager::UpdateVolumes(bool firstLaunch) {
    // Comes first because the adverts and the background source below both take musicVolume.
    LoadMaxVolume();
    soundVolume = AppController::Instance->SoundVolume();
    if (!firstLaunch && AppController::Instance->ADsManager()->admobInitialized)
        Outside().adverts->SetApplicationVolume(musicVolume);

    if (BackgroundSource) BackgroundSource->SetVolume(musicVolume);
    // This is a copy, so the fixed sources appended to it do not end up among the slots.
    std::vector sounds = SpecificSource;
    sounds.insert(sounds.end(), {MenuButonSource, HintSource, PenaltySource, FoundSource, ClickSource, RotateSource});
    for (const Ref<AudioSource>& sound : sounds)
        if (sound) sound->SetVolume(soundVolume);
}

void AudioManager::LoadMaxVolume() {
    musicVolume = AppController::Instance->MusicVolume();
}

void AudioManager::fadeIn(const Ref<AudioSource>& source, float time, float delay) {
    // Fades already running are not ended here, unlike in fadeOut.
    if (source) Start(RunFade(source, Fade::In, time, delay));
}

void AudioManager::fadeOut(const Ref<AudioSource>& source, float time, float delay) {
    // Happens even when there is nothing to fade, so a call with a null source still ends the
    // running fades.
    StopRoutines();
    if (source && source->Volume() != 0 && source->IsPlaying()) Start(RunFade(source, Fade::Out, time, delay));
}

// A fade-in aims at the volume as it is now and plays on even in silence, so the slider always has the last word.
Routine AudioManager::RunFade(Ref<AudioSource> source, Fade fade, float time, float delay) {
    if (delay != 0) co_await Seconds(delay);
    // Silence comes before playing, so the clip does not start with a burst at the old volume.
    if (fade == Fade::In) source->SetVolume(0);
    PlayUnlessPlaying(source);
    float elapsed = 0;
    while (elapsed < time) {
        // Each step covers a growing part of the gap that is left, which is quicker than a
        // straight line. Towards 1 in 2 seconds, with frames of half a second, the volume goes 0,
        // 0.25, 0.625, 0.906.
        source->SetVolume(Lerp(source->Volume(), fade == Fade::In ? musicVolume : 0, elapsed / time));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    if (fade == Fade::Out) source->Stop();
}

} // namespace fennow
