/*
 * Scales and moves the map for pinches, the wheel, the keys and the edge zones. AdjustZooming sets
 * the limits at creation and again when the screen changes, and ZoomTo holds every scale set here
 * within them. Each frame handles either a pinch or the keys and edges. The edge zones merely set
 * edgeVelocity; OnFrame then starts ScrollAtEdge, which moves the map until that velocity is zero
 * or the menu is active.
 */
#include "menus/map/MapZoom.h"

#include "core/GameSettings.h"
#include "core/helpers/Device.h"
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/PointerEvent.h"
#include "menus/MainMenuObjectHolder.h"

namespace fennow {
namespace {

constexpr float zoomRange = 2;
/// The change of scale that a pinch aims at for each pixel.
constexpr float scalePerPixel = 0.5f;
constexpr float scalePerNotch = 1.1f;
constexpr float edgeDelay = 0.5f;

} // namespace

void MapZoom::Describe(Schema<MapZoom>& schema) {
    schema.Field("useScale", &MapZoom::useScale);
    schema.Field("touchDelta", &MapZoom::touchDelta);
    schema.Field("horizontalSpeed", &MapZoom::horizontalSpeed);
    schema.Field("verticalSpeed", &MapZoom::verticalSpeed);
    schema.Field("sensitivityX", &MapZoom::sensitivityX);
    schema.Field("sensitivityY", &MapZoom::sensitivityY);
    schema.Handler("ZoomByWheel", &MapZoom::ZoomByWheel);
    schema.Handler("PointerEnterLeftEdgeTrigger", &MapZoom::PointerEnterLeftEdgeTrigger);
    schema.Handler("PointerEnterRightEdgeTrigger", &MapZoom::PointerEnterRightEdgeTrigger);
    schema.Handler("PointerEnterTopEdgeTrigger", &MapZoom::PointerEnterTopEdgeTrigger);
    schema.Handler("PointerEnterBottomEdgeTrigger", &MapZoom::PointerEnterBottomEdgeTrigger);
    schema.Handler("PointerExitLeftEdgeTrigger", &MapZoom::PointerExitLeftEdgeTrigger);
    schema.Handler("PointerExitRightEdgeTrigger", &MapZoom::PointerExitRightEdgeTrigger);
    schema.Handler("PointerExitTopEdgeTrigger", &MapZoom::PointerExitTopEdgeTrigger);
    schema.Handler("PointerExitBottomEdgeTrigger", &MapZoom::PointerExitBottomEdgeTrigger);
}

void MapZoom::OnCreate() {
    AdjustZooming();
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &MapZoom::AdjustZooming);
    // Without a holder both references stay empty, which the later tests treat as a panel that is
    // not shown.
    if (const auto holder = MainMenuObjectHolder::InScene()) {
        stand = holder->standPanel;
        menu = holder->menuPanel;
    }
}

void MapZoom::AdjustZooming() {
    // Equal limits leave ZoomTo a single scale, which is how zooming is switched off without
    // useScale.
    minScale = maxScale = GameSettings::startMapScale;
    if (!useScale) return ZoomTo(minScale);
    const Vec2 screen = Screen().Size();
    const Vec2 map = Rect().Size();
    // A screen of wider shape than the map raises the lower limit: 2400 by 1080 is 2.22, a map of
    // 2048 by 1536 is 1.33, and the quotient is 1.67. If the starting scale is lower than that,
    // the limits become 1.67 and 3.33.
    minScale = std::max(minScale, (screen.x / screen.y) / (map.x / map.y));
    maxScale = zoomRange * minScale;
    ZoomTo(minScale * GameSettings::mobileMapScaleMultiplier);
}

void MapZoom::ZoomTo(float scale) {
    currentScale = std::clamp(scale, minScale, maxScale);
    Rect().SetScale(currentScale);
}

// A point lies at its coordinates times the scale from the pivot, so the map moves by the
// opposite: (100, 50) at scale 2 needs the position (-200, -100).
void MapZoom::CenterOn(Vec2 point) {
    Rect().SetPosition(-point * currentScale);
}

void MapZoom::ZoomByWheel(const PointerEvent& event) {
    // Taken before the zoom, so that the last line can move the map back by the distance this
    // point has drifted and keep it under the pointer. Three notches scale by 1.331.
    const Vec2 underPointer = Rect().ToLocal(event.position);
    ZoomTo(currentScale * std::pow(scalePerNotch, event.wheel.y));
    Rect().SetWorldPosition(Rect().WorldPosition() + event.position - Rect().ToWorld(underPointer));
}

void MapZoom::OnFrame() {
    const bool hasCursor = Controls().MousePresent() || HelpFunctions::JoystickPresent();
    // While the stand panel is shown the keys and edges are ignored, even with a mouse or gamepad.
    if (!hasCursor || (stand && stand->IsShown())) return Pinch();
    const Vec2 keys{horizontalSpeed * Controls().Axis("Horizontal"), verticalSpeed * Controls().Axis("Vertical")};
    // The map moves against the keys, so pressing right brings its right side into view.
    Rect().Move(-keys * DeltaTime());
    // One routine serves all the zones. Moving on to another zone while it runs changes only the
    // velocity and does not start the delay again.
    if (IsEdgeScrolling() && !edgeScrolling.IsRunning()) edgeScrolling = Start(ScrollAtEdge());
}

void MapZoom::Pinch() {
    const std::vector<Touch>& touches = Controls().Touches();
    if (touches.size() != 2) return;
    const Touch& first = touches.front();
    const Touch& second = touches.back();
    if (first.phase != Touch::Phase::Moved || second.phase != Touch::Phase::Moved) return;

    const Vec2 firstBefore = first.position - first.movement;
    const Vec2 secondBefore = second.position - second.movement;
    if (std::max(firstBefore.SquaredLength(), secondBefore.SquaredLength()) <= static_cast<float>(touchDelta)) return;
    const float spread = Distance(first.position, second.position) - Distance(firstBefore, secondBefore);
    // The frame time makes the change gradual: fingers that part by 10 pixels in a frame of 0.016
    // s raise the scale by 0.08.
    ZoomTo(Lerp(currentScale, currentScale + spread * scalePerPixel, DeltaTime()));
}

bool MapZoom::IsEdgeScrolling() const {
    return edgeVelocity != Vec2{} && !(menu && menu->IsActive());
}

Routine MapZoom::ScrollAtEdge() {
    // The velocity is tested only after this wait, so a pointer that just crosses a zone within
    // half a second does not move the map.
    co_await Seconds(edgeDelay);
    while (IsEdgeScrolling()) {
        Rect().Move(edgeVelocity * DeltaTime());
        co_await NextFrame();
    }
}

} // namespace fennow
