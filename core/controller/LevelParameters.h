#pragma once

#include "core/GameSettings.h"

namespace fennow {

/// A location's record in the catalogue. As it stands here, it is the answer for an unknown location.
struct LevelParameters {
    /// The position in the game map, from 0.
    int LevelIndex = -1;
    /// The level's folder under "Images/".
    std::string FolderName;
    GameSettings::LevelType LevelType = GameSettings::LevelType::Other;
    int BaseScore = -1;
    int BaseTime = -1;
    int ItemScore = -1;
    int ItemsToFind = -1;
    int RoundToMax = -1;
    /// Items that are not to be found are drawn too, up to the limit; 0 leaves the limit to the build's settings.
    bool DrawInactive = false;
    int DrawInactiveLimit = 0;
};

} // namespace fennow
