// The player's own zooming and scrolling, apart from the drag, which is the scroll view's.
#include "core/AppController.h"
#include "core/helpers/Device.h"
#include "core/ui/GUIParameters.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/modes/LevelEnd.h"
#include "gamelogic/view/GUIPanelResizer.h"
#include "gamelogic/view/ZoomCanvas.h"

namespace fennow {
namespace {

bool IsEndScreenShown() {
    const Ref<LevelEnd> end = Find<LevelEnd>("GameController");
    return end && end->dialog && end->dialog->IsActive();
}

void MeasureTouchTravel() {
    float& travel = AppController::Instance->summaryTouchMoving;
    std::vector<Touch> touches = Controls().Touches();
    touches.resize(std::min<std::size_t>(touches.size(), 2));
    for (const Touch& touch : touches) travel += touch.movement.Length();
    if (std::ranges::count(touches, Touch::Phase::Began, &Touch::phase) > 0) travel = 0;
}

/// The way in which the picture moves while the pointer rests there: -1, 0 or 1 along each axis.
Vec2 EdgeDirection(Vec2 pointer) {
    constexpr float zoneHeight = 0.05f;
    constexpr float zoneWidth = 0.03f;
    // The way down to the panel's buttons must not scroll.
    constexpr float buttonsWidth = 0.18f;
    const float x = pointer.x / Screen().Size().x;
    const float y = pointer.y / Screen().Size().y;
    const float panelTop = GUIPanelResizer::OfLevel()->bottomPanelHeightInPercent;
    Vec2 direction;
    if (y <= panelTop) return direction;
    if (y <= panelTop + zoneHeight && x >= buttonsWidth && x <= 1 - buttonsWidth) direction.y = 1;
    if (y >= 1 - zoneHeight) direction.y = -1;
    if (x <= zoneWidth) direction.x = 1;
    if (x >= 1 - zoneWidth) direction.x = -1;
    return direction;
}

} // namespace

void ZoomCanvas::HandleInput() {
    edgeVelocity = {};
    if (KeyInputManager::Instance->isDialogOpened() || fixScroll) return;
    const bool hasPointer = Controls().MousePresent() || HelpFunctions::JoystickPresent();
    if (!hasPointer || AppController::Instance->gamepadButtonsBlocked) {
        MeasureTouchTravel();
        return Pinch();
    }

    if (Controls().IsPointerHeld())
        AppController::Instance->mouseDownPosition = Controls().PointerPosition();
    else
        WatchEdges();
    if (IsEndScreenShown()) return Pinch();
    const Vec2 axes{Controls().Axis("Horizontal"), Controls().Axis("Vertical")};
    Content().Move(-axes * Vec2{horizontalSpeed, verticalSpeed} * DeltaTime());
    ZoomByWheel();
    if (!scrollIsEnabled && Controls().Touches().empty()) SetScrollEnabled(true);
}

void ZoomCanvas::ZoomTo(float scale) {
    SetScaleFactor(std::max(std::min(scale, GUIParameters::maxZoom), minScale));
}

void ZoomCanvas::Pinch() {
    constexpr float sensitivity = 0.5f;
    const std::vector<Touch>& touches = Controls().Touches();
    if (touches.empty() && !scrollIsEnabled) SetScrollEnabled(true);
    if (touches.size() != 2) return;
    SetScrollEnabled(false);
    if (std::ranges::count(touches, Touch::Phase::Moved, &Touch::phase) != 2) return;
    const auto wasOnScreen = [this](const Touch& touch) {
        const Vec2 before = touch.position - touch.movement;
        return before.x * before.x + before.y * before.y > static_cast<float>(touchDelta);
    };
    if (std::ranges::none_of(touches, wasOnScreen)) return;
    const Vec2 span = touches[0].position - touches[1].position;
    const Vec2 spanBefore = span - (touches[0].movement - touches[1].movement);
    ZoomTo(canScal->ScaleFactor() + sensitivity * (span.Length() - spanBefore.Length()) * DeltaTime());
}

void ZoomCanvas::ZoomByWheel() {
    constexpr float axisPerNotch = 0.1f;
    constexpr float factorPerNotch = 1.15f;
    const float notches = Controls().Axis("Mouse ScrollWheel") / axisPerNotch;
    if (notches == 0) return;
    // What lies under the pointer stays there, in each half of a differences picture alike.
    const Bounds viewport = canScal->Viewport();
    const Vec2 pointer = Controls().PointerPosition();
    const Vec2 focus = pointer.x < 0 ? scrollView->Rect().WorldBounds().Center()
                                     : Vec2{viewport.x + std::fmod(pointer.x, viewport.width), pointer.y};
    const Vec2 before = Content().ToLocal(focus);
    ZoomTo(canScal->ScaleFactor() * std::pow(factorPerNotch, notches));
    Content().Move(Content().ToLocal(focus) - before);
}

void ZoomCanvas::WatchEdges() {
    // The edge scrolls for a pointer that has been moved there to see further, not for one that rests where it has
    // just tapped a thing near the edge of the screen.
    const Vec2 direction = EdgeDirection(Controls().PointerPosition());
    if (direction == Vec2{})
        tappedAtEdge = false;
    else if (Controls().WasReleased("Fire1"))
        tappedAtEdge = true;
    edgeVelocity = tappedAtEdge ? Vec2{} : direction * Vec2{sensitivityX, sensitivityY};
    if (edgeVelocity != Vec2{} && !edgeScroll.IsRunning()) edgeScroll = Start(CursorMoveDelay());
}

Routine ZoomCanvas::CursorMoveDelay() {
    co_await Seconds(0.5f);
    while (edgeVelocity != Vec2{}) {
        // A panorama holds its own height within limits before the frame is drawn.
        Content().Move(edgeVelocity * DeltaTime());
        co_await NextFrame();
    }
}

} // namespace fennow
