/*
 * Reads the music or sound volume, depending on the object's name, and shows either the image or
 * OffGO to match. Objects with other names are left alone.
 */
#include "core/ui/volume/VolumeSetter.h"

#include "core/AppController.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fennow {
namespace {

constexpr float fullVolume = 0.99f;
constexpr float silence = 0.01f;

} // namespace

void VolumeSetter::Describe(Schema<VolumeSetter>& schema) {
    schema.Field("OffGO", &VolumeSetter::OffGO);
}

void VolumeSetter::OnCreate() {
    SetOffGO();
}

void VolumeSetter::SetOffGO() {
    const bool isMusic = Name() == "MusicButton";
    if (!isMusic && Name() != "SoundButton") return;
    const float volume = isMusic ? AppController::Instance->MusicVolume() : AppController::Instance->SoundVolume();
    // A volume of 0.5 returns here, while 0.01 still counts as silence and 0.99 as full.
    if (volume > silence && volume < fullVolume) return;

    const bool off = volume <= silence;
    Get<Image>()->color = Color().WithAlpha(off ? 0 : 1);
    OffGO->SetShown(off);
}

} // namespace fennow
