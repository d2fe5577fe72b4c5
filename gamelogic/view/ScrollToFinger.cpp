#include "gamelogic/view/ScrollToFinger.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/view/MouseOverControl.h"
#include "gamelogic/view/ZoomCanvas.h"

namespace fennow {

void ScrollToFinger::Describe(Schema<ScrollToFinger>& schema) {
    schema.Field("levelLeft", &ScrollToFinger::levelLeft);
    schema.Field("levelRight", &ScrollToFinger::levelRight);
}

void ScrollToFinger::ScrollFingerLeft() {
    levelRight->SetNormalizedPosition(levelLeft->NormalizedPosition());
}

void ScrollToFinger::ScrollFingerRight() {
    if (levelRight->Get<MouseOverControl>()->dragging)
        levelLeft->SetNormalizedPosition(levelRight->NormalizedPosition());
}

// Runs after everything that moves a half, so the two are never drawn apart.
void ScrollToFinger::OnLayout() {
    const Ref<Canvas> leader = levelLeft->Owner()->GetAbove<Canvas>();
    levelRight->Owner()->GetAbove<Canvas>()->SetScaleFactor(leader->ScaleFactor());
    levelRight->horizontal = levelLeft->horizontal;
    levelRight->vertical = levelLeft->vertical;

    if (levelRight->horizontal) ScrollFingerRight();
    leader->Get<ZoomCanvas>()->KeepInBoundary();
    ScrollFingerLeft();
}

} // namespace fennow
