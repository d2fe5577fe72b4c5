/*
 * Drives a second layer from the main panel's position, multiplied by speed sideways and unchanged
 * vertically. The items are spread by the same factor on creation, before the base class records
 * their positions at start. Drags on the layer are passed to the main panel's scroll view, so the
 * movement comes back through the next layout.
 */
#include "gamelogic/view/ParallaxScrollviewManager.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/ScrollView.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {

namespace {

/// Even a layer with a parallax value of 0 moves this much faster than the room.
constexpr float baseSpeed = 1.1f;

} // namespace

void ParallaxScrollviewManager::Describe(Schema<ParallaxScrollviewManager>& schema) {
    schema.Inherit<PanoramaLayer>();
    schema.Field("parallaxValue", &ParallaxScrollviewManager::parallaxValue);
}

void ParallaxScrollviewManager::OnCreate() {
    PanoramaLayer::OnCreate();
    // The speed must not be 0, because MoveMainScrollPanel divides by it; a parallaxValue of 0.5
    // gives 1.65.
    speed = (parallaxValue + 1) * baseSpeed;
    mainScrollPanel = Find<PanoramaScrollingManager>("LevelPanel")->scrollPanel;
    ResetObjectsPosition();
}

// A faster layer is longer by as much, so that it comes round together with the room.
void ParallaxScrollviewManager::ResetObjectsPosition() {
    for (const Ref<Object>& item : buttonsArray) {
        const Vec2 position = item->Rect().Position() * Vec2{speed, 1};
        item->Rect().SetPosition(position);
        if (const auto animation = item->Get<AnimatedItemController>()) animation->startPosition = position;
    }
}

void ParallaxScrollviewManager::OnLayout() {
    // The main position is copied before the base class limits the panel and wraps the items, so
    // that both work on this frame's place.
    if (!pauseScrolling) scrollPanel->Rect().SetPosition(mainScrollPanel->Rect().Position() * Vec2{speed, 1});
    PanoramaLayer::OnLayout();
}

void ParallaxScrollviewManager::MoveMainScrollPanel() {
    const Vec2 position = scrollPanel->Rect().Position();
    // The inverse of the step in OnLayout: at speed 1.1, a layer at x -1100 puts the main panel at
    // -1000. It matters while pauseScrolling is set, as otherwise the layout overwrites this
    // layer's position first.
    mainScrollPanel->Rect().SetPosition({position.x / speed, position.y});
}

Vec2 ParallaxScrollviewManager::PlaceOf(const Object& item) const {
    const Ref<AnimatedItemController> animation = item.Get<AnimatedItemController>();
    if (!animation) return item.Rect().Position();
    const float anchor = (item.Rect().AnchorCenter().x - 0.5f) * sizeBG.x;
    // The start position is in unscaled units from the item's anchor, so the anchor's distance
    // from the middle is added before scaling. An anchor at 0.75 of 2000 gives 500; with a start
    // of 100, no offset and a scale of 2, x is 1200. The y is already scaled.
    return {kZoom * (anchor + animation->startPosition.x + animation->positionOffset), item.Rect().Position().y};
}

bool ParallaxScrollviewManager::Takes(PointerAction action) const {
    return PointerEvent{action}.IsPartOfDrag();
}

void ParallaxScrollviewManager::OnPointer(const PointerEvent& event) {
    const Ref<ScrollView> view = mainScrollPanel->GetAbove<ScrollView>();
    if (view->IsEnabled()) view->OnPointer(event);
}

} // namespace fennow
