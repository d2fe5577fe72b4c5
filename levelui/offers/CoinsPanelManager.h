#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Shows the player's coins in the first text below its object.
class CoinsPanelManager final : public Component {
public:
    void UpdateCoinsPanel(int coins);
};

} // namespace fennow
