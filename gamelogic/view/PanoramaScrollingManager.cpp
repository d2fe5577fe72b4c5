/*
 * Lets the first enabled main layer become the shared Instance; a disabled or further one removes
 * itself after the base set-up.
 */
#include "gamelogic/view/PanoramaScrollingManager.h"

#include "engine/scene/Schema.h"

namespace fennow {

void PanoramaScrollingManager::Describe(Schema<PanoramaScrollingManager>& schema) {
    schema.Inherit<PanoramaLayer>();
}

void PanoramaScrollingManager::OnCreate() {
    PanoramaLayer::OnCreate();
    if (!Instance && IsEnabled())
        Instance = this;
    else
        Remove();
}

} // namespace fennow
