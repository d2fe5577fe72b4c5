/*
 * Carries out the two sound actions of rules. One passes the action's file straight to the audio
 * manager; the other loads a clip and puts it on the manager's shared background source. Both
 * reach the manager through AppController::Instance, which has to exist by then.
 */
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Audio.h"
#include "gamelogic/rules/actions/Effects.h"

namespace fennow::actions {

namespace {

constexpr int ruleSoundSlot = 0;
constexpr float musicFadeSeconds = 2;

} // namespace

void PlaySoundFile(const Cue& cue) {
    VraUtils::VraDebugOut("GamePlay sound file: " + cue.action.file);
    AppController::Instance->AudioManager()->PlaySpecificSound(cue.action.file, ruleSoundSlot, 1, false);
}

void PlayBackSound(const Cue& cue) {
    VraUtils::VraDebugOut("GamePlay back sound: " + cue.action.file);
    const std::string path = "Sounds/" + FileStem(cue.action.file);
    const std::shared_ptr<AudioClip> clip = Assets().LoadAudioClip(path);
    // A clip that fails to load leaves the current music and the saved lastMusic as they are.
    if (!clip) return;

    const Ref<AudioManager> audio = AppController::Instance->AudioManager();
    const Ref<AudioSource> source = audio->BackgroundSource;
    // Compared by name, so a cue for the music already on the source neither fades in again nor
    // rewrites lastMusic.
    if (!source->Clip() || source->Clip()->Name() != clip->Name()) {
        VraUtils::VraDebugOut("load music form " + path);
        Prefs().SetString(SaveKeys::lastMusic, path);
        source->SetClip(clip);
        audio->fadeIn(source, musicFadeSeconds, 0);
    } else if (!HelpFunctions::IsPreMenu()) {
        source->Play();
    }
}

} // namespace fennow::actions
