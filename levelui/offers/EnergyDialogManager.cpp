/*
 * Offers LoadScene as a handler: it reports the completion first and leaves the level by a delayed
 * call.
 */
#include "levelui/offers/EnergyDialogManager.h"

#include "engine/scene/Schema.h"
#include "levelui/LevelExits.h"

namespace fennow {

void EnergyDialogManager::Describe(Schema<EnergyDialogManager>& schema) {
    schema.Handler("LoadScene", &EnergyDialogManager::LoadScene);
}

void EnergyDialogManager::LoadScene() {
    ReportSceneCompleted();
    CallLater(1, LeaveSkippedLevel);
}

} // namespace fennow
