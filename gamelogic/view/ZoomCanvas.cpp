// The limits of the view, and the moves that the game makes in it.
#include "gamelogic/view/ZoomCanvas.h"

#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/items/BackCatcher.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

#include <limits>

namespace fennow {
namespace {

/// A panorama's four tiles jump round whole, so only three of them can be counted on to be in place.
constexpr float seamlessShareOfPanorama = 0.75f;
// As a limit it has no effect: std::min with plus infinity and std::max with minus infinity leave
// the content's x as it is.
constexpr float unbounded = std::numeric_limits<float>::infinity();

/// The running mode's play rectangle, in the units of the canvas.
std::optional<Bounds> PlayRectangle(const Object& canvas) {
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    if (!mode || mode->currentRect.IsEmpty()) return std::nullopt;
    const float unit = canvas.GetBelow<LevelController>()->cummulativeZoom;
    return Bounds::Between(mode->currentRect.Min() * unit, mode->currentRect.Max() * unit);
}

/// While the picture slides by itself, a tap beside an item is neither a miss nor the start of a drag.
void LetBackgroundTakeHits(const Object& picture, bool takesHits) {
    picture.Get<Image>()->takesHits = takesHits;
    for (const Ref<BackCatcher>& catcher : picture.GetAllBelow<BackCatcher>())
        if (const Ref<Image> image = catcher->Get<Image>()) image->takesHits = takesHits;
}

} // namespace

void ZoomCanvas::Describe(Schema<ZoomCanvas>& schema) {
    schema.Field("horizontalSpeed", &ZoomCanvas::horizontalSpeed);
    schema.Field("verticalSpeed", &ZoomCanvas::verticalSpeed);
    schema.Field("sensitivityX", &ZoomCanvas::sensitivityX);
    schema.Field("sensitivityY", &ZoomCanvas::sensitivityY);
    schema.Field("touchDelta", &ZoomCanvas::touchDelta);
}

void ZoomCanvas::OnCreate() {
    canScal = Get<Canvas>();
    scrollView = Owner()->GetBelow<ScrollView>();
}

void ZoomCanvas::OnStart() {
    CalculateMinScale();
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &ZoomCanvas::AdjustZooming);
}

void ZoomCanvas::OnFrame() {
    HandleInput();
    // Runs after the input, so a move by key or wheel in this frame is pulled back at once.
    if (GameLogicDifference::Instance) KeepInBoundary();
}

// Of a view that is wider than the rectangle, the right edge wins.
void ZoomCanvas::KeepInBoundary() const {
    CheckLeftBoundary();
    CheckRightBoundary();
}

void ZoomCanvas::CheckLeftBoundary() const {
    Content().SetPosition({std::min(Content().Position().x, AtLeftBoundary()), Content().Position().y});
}

void ZoomCanvas::CheckRightBoundary() const {
    Content().SetPosition({std::max(Content().Position().x, AtRightBoundary()), Content().Position().y});
}

Rectangle& ZoomCanvas::Content() const {
    return scrollView->content->Rect();
}

void ZoomCanvas::SetScaleFactor(float scale) {
    canScal->SetScaleFactor(scale);
}

void ZoomCanvas::SetScrollEnabled(bool value) {
    scrollView->horizontal = scrollView->vertical = scrollIsEnabled = value;
}

void ZoomCanvas::CalculateMinScale() {
    const GUIParameters& screen = *GUIParameters::Instance;
    minScale = screen.minZoom;
    const Vec2 picture = Owner()->FindBelow("BackgroundArt")->Rect().RelativeSize();
    if (PanoramaScrollingManager::Instance) {
        // The smallest zoom at which three of the four tiles span the screen: 1920 pixels and a
        // picture of 6400 units give 1920 / 4800 = 0.4.
        minScale = std::max(minScale, screen.ScreenWidth() / (picture.x * seamlessShareOfPanorama));
        return SetScaleFactor(std::max(canScal->ScaleFactor(), minScale));
    }
    // The screen's shape over the picture's: 16:9 and a picture of 2000 by 1000 give 1.78 / 2 =
    // 0.89.
    const float fillsTheWidth = screen.Aspect() / (picture.x / picture.y);
    if (GameLogicDifference::Instance) {
        minScale = std::max(minScale, fillsTheWidth / 2);
    } else {
        const float widthShare = scrollView->Rect().AnchorMax().x - scrollView->Rect().AnchorMin().x;
        // Capped at 1 before the view's share of the width is applied: a fill of 1.2 in a view 0.8
        // wide gives 0.8, not 0.96.
        minScale = widthShare * std::min(std::max(minScale, fillsTheWidth), 1.f);
    }
    SetScaleFactor(minScale);
}

float ZoomCanvas::AtLeftBoundary() const {
    const std::optional<Bounds> boundary = PlayRectangle(*Owner());
    // The rectangle is counted from the content's left edge, the content's x from the middle. With
    // content 3000 wide, a view of 1000 and a rectangle from 200 to 2500, the limit is 1000 - 200
    // = 800.
    return boundary ? (Content().Size().x - scrollView->Rect().Size().x) / 2 - boundary->x : unbounded;
}

float ZoomCanvas::AtRightBoundary() const {
    const std::optional<Bounds> boundary = PlayRectangle(*Owner());
    // With the same numbers this is 2000 - 2500 = -500, so the content's x may run from -500 to
    // 800.
    return boundary ? (Content().Size().x + scrollView->Rect().Size().x) / 2 - boundary->Max().x : -unbounded;
}

void ZoomCanvas::ScrollCanvasToPosition(float x, float y, float duration, float delay) {
    Start(ScrollToPosition({x, y}, duration, delay));
}

Routine ZoomCanvas::ScrollToPosition(Vec2 target, float duration, float delay) {
    co_await Seconds(delay);
    LetBackgroundTakeHits(*scrollView->content, false);
    scrollView->StopGliding();
    const Vec2 start = Content().Position();
    // A target of 0.5 is the middle and gives 0; 0.75 in content 3000 wide moves it left by 750.
    Vec2 end = Content().Size() * (Vec2{0.5f, 0.5f} - target);
    end.x = std::max(std::min(end.x, AtLeftBoundary()), AtRightBoundary());
    for (float elapsed = 0; elapsed < duration;) {
        Content().SetPosition(Lerp(start, end, elapsed / duration));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // ScrollToFinger lets the left half lead while this flag is up, so it is lowered only once the
    // slide is over.
    if (GameLogicDifference::Instance) GameLogicDifference::Instance->levelPanelIsMoving = false;
    LetBackgroundTakeHits(*scrollView->content, true);
}

void ZoomCanvas::AdjustZooming() {
    constexpr float seconds = 0.5f;
    // The panel's layout may have left a zoom at which the picture does not cover the screen.
    const float zoom = canScal->ScaleFactor();
    // CalculateMinScale can drop the zoom to the minimum, so the old one is read before it and put
    // back after it for ZoomOut to start from. At 1.4 with a minimum of 0.9, the view glides from
    // 1.4 to 0.9.
    CalculateMinScale();
    SetScaleFactor(std::max(zoom, minScale));
    scrollView->SetNormalizedPosition({0.5f, 0.5f});
    ZoomOut(seconds);
}

void ZoomCanvas::ZoomOut(float time) {
    Start(ZoomToOrigine(time));
}

Routine ZoomCanvas::ZoomToOrigine(float zoomingTime) {
    co_await NextFrame();
    // Read before CalculateMinScale changes the scale. The first pass of the loop restores it with
    // no frame in between.
    const float start = canScal->ScaleFactor();
    CalculateMinScale();
    for (float elapsed = 0; elapsed < zoomingTime;) {
        SetScaleFactor(Lerp(start, minScale, elapsed / zoomingTime));
        elapsed += DeltaTime();
        co_await NextFrame();
    }
    // The loop stops short of the full share, so the exact minimum is set here; a time of zero
    // comes straight to it.
    SetScaleFactor(minScale);
}

} // namespace fennow
