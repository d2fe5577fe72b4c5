#pragma once

#include "core/Prelude.h"

namespace fennow {

/// Shows the player's energy in the first text below its object.
class EnergyPanelManager final : public Component {
public:
    void UpdateEnergyPanel(int energy);
};

} // namespace fennow
