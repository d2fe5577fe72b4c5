/*
 * Registers the components that deal with outside services, such as adverts, consent, ratings and
 * notifications, so that scene files can place them.
 */
#include "app/Components.h"

#include "services/ADsManager.h"
#include "services/ConsentFormPanel.h"
#include "services/HintBonusPanelManager.h"
#include "services/HuaweiManager.h"
#include "services/LaunchCrossPromoManager.h"
#include "services/NewCrossPromoManager.h"
#include "services/NewCrossPromoTopTextChanger.h"
#include "services/NotificationManager.h"
#include "services/RatePanelManager.h"
#include "services/SetupGalleryManager.h"

namespace fennow {

void AddServicesComponents(ComponentTypes& types) {
    // This is the concrete type behind AdvertState. AppController looks it up on its own object by
    // that base type and logs an error when it is absent, so the scene must place it beside the
    // controller.
    types.Add<ADsManager>("ADsManager");
    types.Add<ConsentFormPanel>("ConsentFormPanel");
    types.Add<HintBonusPanelManager>("HintBonusPanelManager");
    types.Add<HuaweiManager>("HuaweiManager");
    types.Add<LaunchCrossPromoManager>("LaunchCrossPromoManager");
    types.Add<NewCrossPromoManager>("NewCrossPromoManager");
    types.Add<NewCrossPromoTopTextChanger>("NewCrossPromoTopTextChanger");
    types.Add<NotificationManager>("NotificationManager");
    types.Add<RatePanelManager>("RatePanelManager");
    types.Add<SetupGalleryManager>("SetupGalleryManager");
}

} // namespace fennow
