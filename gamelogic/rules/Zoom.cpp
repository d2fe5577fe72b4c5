/*
 * Zooms the level canvas in while scrolling the view towards an object or a rectangle. ScaleTo
 * picks one Scroller at the start, for a panorama, a parallax layer or a plain picture, and then
 * in each frame sets the scale and hands the scroller the share of time gone by. The scale has to
 * come first, because a layer's scroll range depends on it. StartZoom keeps the handles of the
 * running routines so that StopZooms can end them.
 */
#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"
#include "gamelogic/view/ParallaxScrollviewManager.h"

namespace fennow {

namespace {

constexpr float zoomGain = 0.5f;

/// Scrolls the view for a zoom that has come this share of its way.
using Scroller = std::function<void(float share)>;

Scroller PictureScroller(const Ref<Object>& canvas, const Ref<Object>& item, const Bounds& rect) {
    const Ref<Object> content = canvas->GetBelow<ScrollView>()->content;
    const Vec2 start = content->Rect().Position();
    const Vec2 size = content->Rect().Size();
    Vec2 target;
    // A default rectangle means that none was given, so the item's anchor is centred. In content
    // of 2000 by 1000 an anchor centre of (0.75, 0.5) gives the target (-500, 0).
    if (item && rect == Bounds{}) {
        target = (Vec2{0.5f, 0.5f} - item->Rect().AnchorCenter()) * size;
    } else {
        const Vec2 focus = rect.Center() * canvas->GetBelow<LevelController>()->cummulativeZoom;
        // Here y has the opposite sign to x, as the rectangle's y counts downwards: in content of
        // 2000 by 1000 a focus of (1500, 250) gives (-500, -250).
        target = {size.x / 2 - focus.x, focus.y - size.y / 2};
    }
    return [content, start, target](float share) { content->Rect().SetPosition(Lerp(start, target, share)); };
}

/// The layer's range of heights grows with the zoom, so it is read anew at every step.
Scroller LayerScroller(const Ref<PanoramaLayer>& layer, Vec2 focus) {
    return [layer, focus](float share) {
        Rectangle& panel = layer->scrollPanel->Rect();
        // The step starts from the present position, not from a remembered one, so the shares
        // compound: with 100 units to go, a share of 0.1 leaves 90 and a following 0.2 leaves 72.
        panel.SetPosition(Lerp(panel.Position(), layer->PositionCentring(focus), share));
    };
}

Scroller ParallaxScroller(const Ref<ParallaxScrollviewManager>& layer, const Ref<Object>& item) {
    // The layer follows the room in every frame, so the room has to be taken along.
    return [layer, scroll = LayerScroller(layer, layer->PlaceOf(*item))](float share) {
        scroll(share);
        layer->MoveMainScrollPanel();
    };
}

/// None for an item that lies in no layer of the panorama.
Scroller PanoramaScroller(const Ref<Object>& item, const Bounds& rect) {
    if (item && !item->GetAbove<PanoramaScrollingManager>()) {
        const Ref<ParallaxScrollviewManager> parallax = item->GetAbove<ParallaxScrollviewManager>();
        // An empty scroller makes ScaleTo give up before it changes the scale.
        return parallax ? ParallaxScroller(parallax, item) : nullptr;
    }
    const Ref<PanoramaScrollingManager> panorama = PanoramaScrollingManager::Instance;
    if (item && rect == Bounds{}) return LayerScroller(panorama, panorama->PlaceOf(*item));

    const Vec2 fromCorner = rect.Center() + Vec2{panorama->GetLevelPanelOffset(0.5f), 0};
    // Turns a point measured from the corner into an offset from the background's centre with y
    // flipped: for a background of 2000 by 1000, (1500, 250) becomes (500, 250), times kZoom.
    return LayerScroller(panorama, (fromCorner - panorama->sizeBG / 2) * Vec2{1, -1} * panorama->kZoom);
}

} // namespace

// The item and the rectangle are taken by value because the routine outlives the call that started
// it.
Routine GamePlayManager::ScaleTo(Ref<Object> item, float duration, Bounds rect) {
    const Ref<Canvas> canvas = Find<Canvas>("LevelCanvas");
    if (!canvas) co_return;
    const Scroller scroll = PanoramaScrollingManager::Instance ? PanoramaScroller(item, rect)
                                                               : PictureScroller(canvas->Owner(), item, rect);
    if (!scroll) co_return;

    const float from = canvas->ScaleFactor();
    // Zooms add up, as each starts from the scale it finds. With a minimum of 1.2 a scale of 1.0
    // heads for 1.7, and a scale of 1.7 for 2.2.
    const float to = std::max(GUIParameters::Instance->minZoom, from) + zoomGain;
    float elapsed = 0;
    // The canvas can vanish between frames, so it is tested every time. A duration of 0 never
    // enters the loop, which also keeps the divisions below from dividing by zero.
    while (elapsed < duration && canvas) {
        canvas->SetScaleFactor(Lerp(from, to, elapsed / duration));
        scroll(elapsed / duration);
        elapsed += DeltaTime();
        co_await NextFrame();
    }
}

void GamePlayManager::StartZoom(const Ref<Object>& item, float duration, const Bounds& rect) {
    // Drops the handles of finished zooms, or the list would grow with every zoom until StopZooms
    // is called.
    std::erase_if(zooms, [](const RoutineHandle& zoom) { return !zoom.IsRunning(); });
    zooms.push_back(Start(ScaleTo(item, duration, rect)));
}

void GamePlayManager::StopZooms() {
    for (const RoutineHandle& zoom : std::exchange(zooms, {})) zoom.Stop();
}

} // namespace fennow
