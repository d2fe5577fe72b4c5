#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The two volume sliders of an options panel, and its full-screen switch if it has one.
class VolumeController final : public Component {
public:
    static void Describe(Schema<VolumeController>& schema);

    /// A sample sounds once the slider has come to rest.
    void OnSoundVolumeChange();
    void OnMusicVolumeChange();
    void OnFullscreenModeChanged(bool value);

private:
    void OnStart() override;

    Ref<Object> soundSlider;
    Ref<Object> musicSlider;
    Ref<Object> fullscreenModeToogle;
};

} // namespace fennow
