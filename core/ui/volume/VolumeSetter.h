#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The on and off look of the toggle buttons named "MusicButton" and "SoundButton".
class VolumeSetter final : public Component {
public:
    static void Describe(Schema<VolumeSetter>& schema);

    /// Shows full volume or silence; anything between leaves the look as it is.
    void SetOffGO();

private:
    void OnCreate() override;

    Ref<Object> OffGO;
};

} // namespace fennow
