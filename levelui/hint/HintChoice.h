#pragma once

#include "core/Prelude.h"

namespace fennow {

class GameLogicDifference;
class GameLogicFind;
class GameLogicFindPair;

/// Something that a hint circles.
struct HintTarget {
    Ref<Object> object;
    /// The view moves to it.
    bool scroll = true;
    bool inInventoryBar = false;
};

/// Nothing when the level has no help to give. A hint that sends a misplaced key back circles nothing, but counts.
using Hint = std::optional<std::vector<HintTarget>>;

Hint ChooseFindHint(const GameLogicFind& mode);
Hint ChoosePairHint(const GameLogicFindPair& mode);
Hint ChooseDifferenceHint(const GameLogicDifference& mode);

/// The first of the mode's special items that still exists and is no scene slot.
Ref<Object> FirstSpecialItem(const GameLogicFind& mode);

} // namespace fennow
