#include "gamelogic/view/ScrollToFinger.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/view/MouseOverControl.h"
#include "gamelogic/view/ZoomCanvas.h"

namespace fennow {

namespace {

void Follow(ScrollView& leader, ScrollView& follower) {
    const Ref<Canvas> canvas = leader.Owner()->GetAbove<Canvas>();
    follower.Owner()->GetAbove<Canvas>()->SetScaleFactor(canvas->ScaleFactor());

    // A view that is wider than the focus rectangle must still not leave the picture.
    canvas->Get<ZoomCanvas>()->KeepInBoundary();
    const Vec2 place{Clamp01(leader.NormalizedPosition().x), Clamp01(leader.NormalizedPosition().y)};
    leader.SetNormalizedPosition(place);
    follower.SetNormalizedPosition(place);
}

} // namespace

void ScrollToFinger::Describe(Schema<ScrollToFinger>& schema) {
    schema.Field("levelLeft", &ScrollToFinger::levelLeft);
    schema.Field("levelRight", &ScrollToFinger::levelRight);
}

void ScrollToFinger::ScrollFingerLeft() const {
    Follow(*levelLeft, *levelRight);
}

void ScrollToFinger::ScrollFingerRight() const {
    Follow(*levelRight, *levelLeft);
}

// Runs after everything that moves a half, so the two are never drawn apart.
void ScrollToFinger::OnLayout() {
    const Ref<GameLogicDifference> mode = GameLogicDifference::Instance;
    if (levelLeft->Get<MouseOverControl>()->dragging || (mode && mode->levelPanelIsMoving))
        rightLeads = false;
    else if (levelRight->Get<MouseOverControl>()->dragging)
        rightLeads = true;

    if (rightLeads)
        ScrollFingerRight();
    else
        ScrollFingerLeft();
}

} // namespace fennow
