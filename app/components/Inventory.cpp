/*
 * Registers the inventory components, all from gamelogic/inventory, so that scene files can name
 * them.
 */
#include "app/Components.h"
#include "gamelogic/inventory/PlaceKeysController.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/inventory/TransformKeys.h"

namespace fennow {

void AddInventoryComponents(ComponentTypes& types) {
    types.Add<PlaceKeysController>("PlaceKeysController");
    types.Add<RepositoryCatcher>("RepositoryCatcher");
    types.Add<TransformKeys>("TransformKeys");
}

} // namespace fennow
