// The members of AppController that reach its audio: the getter, muting, and which music belongs to which scene.
#include "core/AppController.h"

#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/Strings.h"

namespace fennow {
namespace {

constexpr float fadeSeconds = 2;
constexpr float finalFadeSeconds = 1;

// Null while there is no audio manager or it has no background source; the callers here then do
// nothing.
Ref<AudioSource> MusicSource() {
    const Ref<AudioManager> audio = AppController::Instance->AudioManager();
    return audio ? audio->BackgroundSource : nullptr;
}

bool IsCurrentMusic(const std::string& clipName) {
    const Ref<AudioSource> source = MusicSource();
    return source && source->Clip() && source->Clip()->Name() == clipName;
}

void FadeTo(const std::shared_ptr<AudioClip>& clip, float seconds) {
    const Ref<AudioSource> source = MusicSource();
    // A clip that is already set is left alone, so moving between scenes with the same music does
    // not restart it. A clip that could not be loaded leaves the old music playing.
    if (!source || !clip || IsCurrentMusic(clip->Name())) return;
    source->SetClip(clip);
    AppController::Instance->AudioManager()->fadeIn(source, seconds, 0);
}

} // namespace

Ref<AudioManager> AppController::AudioManager() const {
    // The word class is needed because inside AppController the plain name means this method.
    return Get<class AudioManager>();
}

void PlayerSettings::MuteVolume(bool mute) {
    musicMuted = mute;
    soundMuted = mute;
    // The flags are set first, since this call reads the volumes again and applies them to the
    // sources.
    AppController::Instance->AudioManager()->UpdateVolumes(false);
}

std::shared_ptr<AudioClip> Navigation::GetMenuBackgroundMusic() const {
    const auto file = xmlGamemap.First("sounds").Attribute("defaultback");
    return file ? Assets().LoadAudioClip("Sounds/" + FileStem(*file)) : nullptr;
}

std::shared_ptr<AudioClip> Navigation::GetMusicForLevel(int levelNum) const {
    // The argument is a scene index: 2 asks for location 0.
    const auto file = LocationAt(levelNum - firstLocationSceneIndex).Attribute("sound");
    if (!file) return GetMenuBackgroundMusic();
    const std::string path = "Sounds/" + FileStem(*file);
    // The path is remembered for the next start, where AudioManager begins with it. It is written
    // only when the music differs from the current clip.
    if (!IsCurrentMusic(FileStem(*file))) {
        Prefs().SetString(SaveKeys::lastMusic, path);
        VraUtils::VraDebugOut("load music from " + path);
    }
    return Assets().LoadAudioClip(path);
}

void Navigation::SwitchMusic(int levelNum) const {
    // Only the last scene, the load screen, fails this test: with 13 scenes, index 11 still gets
    // its own music and 12 the final one.
    if (levelNum + 1 < HelpFunctions::GetSceneCountInGame())
        FadeTo(GetMusicForLevel(levelNum), fadeSeconds);
    else
        FadeTo(Assets().LoadAudioClip("Sounds/finalscript"), finalFadeSeconds);
}

} // namespace fennow
