/*
 * Connects the options controls with the volumes in AppController and with the screen mode.
 * OnStart fills the controls from the current settings, and from then on the handlers carry
 * changes the other way. A volume is stored before UpdateVolumes is called, so that the
 * AudioManager can pick up the new one.
 */
#include "core/ui/volume/VolumeController.h"

#include "core/AppController.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace fennow {
namespace {

constexpr float sampleDelay = 0.5f;

Routine PlaySample() {
    co_await Seconds(sampleDelay);
    AppController::Instance->AudioManager()->PlayFound();
}

} // namespace

void VolumeController::Describe(Schema<VolumeController>& schema) {
    schema.Field("soundSlider", &VolumeController::soundSlider);
    schema.Field("musicSlider", &VolumeController::musicSlider);
    schema.Field("fullscreenModeToogle", &VolumeController::fullscreenModeToogle);
    schema.Handler("OnSoundVolumeChange", &VolumeController::OnSoundVolumeChange);
    schema.Handler("OnMusicVolumeChange", &VolumeController::OnMusicVolumeChange);
    schema.Handler("OnFullscreenModeChanged", &VolumeController::OnFullscreenModeChanged);
}

void VolumeController::OnStart() {
    // Set quietly, so that filling the controls does not count as a change; the sound handler
    // would otherwise start a sample.
    soundSlider->Get<Slider>()->SetValueQuietly(AppController::Instance->SoundVolume());
    musicSlider->Get<Slider>()->SetValueQuietly(AppController::Instance->MusicVolume());
    if (fullscreenModeToogle) fullscreenModeToogle->Get<Toggle>()->SetOnQuietly(Screen().IsFullScreen());
}

void VolumeController::OnSoundVolumeChange() {
    AppController::Instance->SetSoundVolume(soundSlider->Get<Slider>()->Value());
    AppController::Instance->AudioManager()->UpdateVolumes(false);
    // Drops a sample that is still waiting, so changes at 0 s and 0.3 s give one sample at about
    // 0.8 s. It stops this component's other routines as well, which matters if one is added.
    StopRoutines();
    Start(PlaySample());
}

void VolumeController::OnMusicVolumeChange() {
    AppController::Instance->SetMusicVolume(musicSlider->Get<Slider>()->Value());
    AppController::Instance->AudioManager()->UpdateVolumes(false);
}

void VolumeController::OnFullscreenModeChanged(bool value) {
    Screen().SetFullScreen(value);
}

} // namespace fennow
