/*
 * Registers the controller, the event log and TAGsManager, which the controller looks up on its
 * own object.
 */
#include "app/Components.h"
#include "core/AnalyticsManager.h"
#include "core/AppController.h"
#include "core/config/TAGsManager.h"

namespace fennow {

void AddCoreComponents(ComponentTypes& types) {
    types.Add<AnalyticsManager>("AnalyticsManager");
    types.Add<AppController>("AppController");
    types.Add<TAGsManager>("TAGsManager");
}

} // namespace fennow
