#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Notices that the level is won, records it and opens the win screen. It is on the object "GameController".
class EndGame final : public Component {
public:
    static void Describe(Schema<EndGame>& schema);

    /// Completes the level; only the first call counts.
    void DialogTrue();
    void OpenWinscreen();

    /// The win screen, and a second one for desktop stores, which is the first again when unset.
    Ref<Object> dialog;
    Ref<Object> steamDialog;
    /// Shown before the win screen when a stand item was found in the level.
    Ref<Object> stand;
    /// Cleared by whoever takes it upon itself to call DialogTrue.
    bool readyToShowEndscreen = true;
    bool levelEnded = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    Routine SheduleOpenWinScreen();
    Routine EnableSkipStand();

    bool atStand = false;
    bool stop = false;
};

} // namespace fennow
