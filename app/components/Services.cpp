#include "app/Components.h"

#include "services/ADsManager.h"
#include "services/ConsentFormPanel.h"
#include "services/HintBonusPanelManager.h"
#include "services/HuaweiManager.h"
#include "services/NotificationManager.h"
#include "services/RatePanelManager.h"

namespace fennow {

void AddServicesComponents(ComponentTypes& types) {
    types.Add<ADsManager>("ADsManager");
    types.Add<ConsentFormPanel>("ConsentFormPanel");
    types.Add<HintBonusPanelManager>("HintBonusPanelManager");
    types.Add<HuaweiManager>("HuaweiManager");
    types.Add<NotificationManager>("NotificationManager");
    types.Add<RatePanelManager>("RatePanelManager");
}

} // namespace fennow
