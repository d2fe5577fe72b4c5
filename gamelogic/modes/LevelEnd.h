#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The end of a level as the game logic sees it: the modes, items and inventory bar end the level through it, and ask
/// it whether the win screen is up. It sits on the object "GameController" beside the modes; the in-level interface
/// gives it its body (EndGame), which opens the win screen.
class LevelEnd : public Component {
public:
    /// Completes the level; only the first call counts.
    virtual void DialogTrue() = 0;

    /// The win screen, and a second one for desktop stores, which is the first again when unset.
    Ref<Object> dialog;
    Ref<Object> steamDialog;
    /// Cleared by whoever takes it upon itself to call DialogTrue.
    bool readyToShowEndscreen = true;
};

} // namespace fennow
