/*
 * Writes the energy into the first text below its object, hidden or not.
 */
#include "levelui/offers/EnergyPanelManager.h"

#include "engine/ui/Text.h"

namespace fennow {

void EnergyPanelManager::UpdateEnergyPanel(int energy) {
    Owner()->GetBelow<Text>(Hidden::Include)->text = std::to_string(energy);
}

} // namespace fennow
