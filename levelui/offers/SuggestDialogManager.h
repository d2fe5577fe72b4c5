#pragma once

#include "core/GameSettings.h"
#include "core/Prelude.h"

namespace fennow {

/// Offers a reward for watching a video.
class SuggestDialogManager final : public Component {
public:
    static void Describe(Schema<SuggestDialogManager>& schema);

    void ButtonOkPressed();
    void ButtonCancelPressed();

    GameSettings::DialogType dialogType = GameSettings::DialogType::FastHint;
};

} // namespace fennow
