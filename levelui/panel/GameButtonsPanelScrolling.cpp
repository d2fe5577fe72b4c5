// Bringing an object of the level into view.

#include "core/VraUtils.h"
#include "engine/Services.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "gamelogic/view/ParallaxScrollviewManager.h"
#include "gamelogic/view/ZoomCanvas.h"
#include "levelui/panel/GameButtonsPanel.h"

#include <fmt/core.h>

namespace fennow {
namespace {

/// Where a scroll panel has to go.
struct Journey {
    Ref<Object> panel;
    Vec2 end;
};

// The target must lie below a PanoramaLayer, whose own scroll panel is the one to move. The end is
// the panel position that centres the target's place in that layer.
Journey PanoramaJourney(const Object& target) {
    const Ref<PanoramaLayer> layer = target.GetAbove<PanoramaLayer>();
    return {layer->scrollPanel, layer->PositionCentring(layer->PlaceOf(target))};
}

void LogScrollTarget(const Object& target) {
    const Vec2 world = target.Rect().WorldPosition();
    const Vec2 local = target.Rect().LocalPosition();
    VraUtils::VraDebugOut(
        fmt::format("GameButtonsPanel : ScrollMoveToObj - Pick {}\nPosition: ({}, {})\nlocalPosition: ({}, {})\n",
                    target.Name(), world.x, world.y, local.x, local.y));
}

// The start is read before the delay, so the slide sets out from where the panel stood when the
// call was made. Progress follows elapsed time, not frames: with a duration of 2, the panel is a
// quarter of the way after 0.5 seconds.
Routine MovePanel(Journey journey, float duration, float delay) {
    const Vec2 start = journey.panel->Rect().Position();
    co_await Seconds(delay);
    const Ref<ParallaxScrollviewManager> layer = journey.panel->GetAbove<ParallaxScrollviewManager>();
    // Raised only after the delay and lowered once the loop is done; the two must stay paired, or
    // the layer would remain paused.
    if (layer) layer->pauseScrolling = true;
    for (float elapsed = 0; elapsed < duration;) {
        if (layer) layer->MoveMainScrollPanel();
        journey.panel->Rect().SetPosition(Lerp(start, journey.end, elapsed / duration));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    if (layer) layer->pauseScrolling = false;
    // Takes back the flag that ScrollMoveToObj raised for a Difference level.
    if (GameLogicDifference::Instance) GameLogicDifference::Instance->levelPanelIsMoving = false;
}

} // namespace

// A PanoramaScrollingManager below the canvas decides the way: with one, MovePanel slides the
// target's layer; without, ZoomCanvas scrolls to the target's anchor centre. A missing canvas is
// logged and nothing moves.
void GameButtonsPanel::ScrollMoveToObj(const Ref<Object>& target, float duration, float delay) {
    const bool inHalves = levelType == GameSettings::LevelType::Difference;
    const Ref<Object> canvas = Find(inHalves ? "LevelCanvasLeft" : "LevelCanvas");
    if (!canvas) return VraUtils::VraDebugError("GameButtonsPanel : ScrollMoveToObj - LevelCanvas == null");
    // Set before either kind of scroll starts, so it also covers the delay.
    if (inHalves && GameLogicDifference::Instance) GameLogicDifference::Instance->levelPanelIsMoving = true;

    if (canvas->GetBelow<PanoramaScrollingManager>()) {
        Start(MovePanel(PanoramaJourney(*target), duration, delay));
        return;
    }
    LogScrollTarget(*target);
    const Vec2 centre = target->Rect().AnchorCenter();
    canvas->GetBelow<ZoomCanvas>()->ScrollCanvasToPosition(centre.x, centre.y, duration, delay);
}

} // namespace fennow
