/*
 * Writes the coins into the first text below its object, hidden or not.
 */
#include "levelui/offers/CoinsPanelManager.h"

#include "engine/ui/Text.h"

namespace fennow {

void CoinsPanelManager::UpdateCoinsPanel(int coins) {
    Owner()->GetBelow<Text>(Hidden::Include)->text = std::to_string(coins);
}

} // namespace fennow
