#include "gamelogic/view/PanoramaScrollingManager.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "gamelogic/modes/LevelEnd.h"

namespace fennow {

void PanoramaScrollingManager::Describe(Schema<PanoramaScrollingManager>& schema) {
    schema.Inherit<PanoramaLayer>();
    schema.Field("horizontalSpeed", &PanoramaScrollingManager::horizontalSpeed);
    schema.Field("verticalSpeed", &PanoramaScrollingManager::verticalSpeed);
}

void PanoramaScrollingManager::OnCreate() {
    PanoramaLayer::OnCreate();
    if (!Instance && IsEnabled())
        Instance = this;
    else
        Remove();
}

void PanoramaScrollingManager::OnStart() {
    PanoramaLayer::OnStart();
    endScreen = Find<LevelEnd>("GameController")->dialog;
}

void PanoramaScrollingManager::OnFrame() {
    if (StandsStill() || (endScreen && endScreen->IsShown())) return;
    const Vec2 axes{Controls().Axis("Horizontal"), Controls().Axis("Vertical")};
    scrollPanel->Rect().Move(-axes * Vec2{horizontalSpeed, verticalSpeed} * DeltaTime());
}

} // namespace fennow
