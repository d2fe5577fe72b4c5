#pragma once

#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"

namespace fennow::actions {

/// Those of the find, pair and differences modes that are present.
inline std::vector<Ref<GameLogicFind>> LiveModes() {
    std::vector<Ref<GameLogicFind>> modes{GameLogicFind::Instance, GameLogicFindPair::Instance,
                                          GameLogicDifference::Instance};
    std::erase(modes, nullptr);
    return modes;
}

} // namespace fennow::actions
