#pragma once

#include "gamelogic/modes/LevelEnd.h"

namespace fennow {

/// Notices that the level is won, records it and opens the win screen. It is on the object "GameController".
class EndGame final : public LevelEnd {
public:
    static void Describe(Schema<EndGame>& schema);

    void DialogTrue() override;
    void OpenWinscreen();
    /// Ends the level without recording anything of it, now or later: for a save that has just been wiped.
    void GiveUp();

    /// Shown before the win screen when a stand item was found in the level.
    Ref<Object> stand;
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
