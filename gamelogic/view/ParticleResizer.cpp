/*
 * Scales a particle effect by the item it belongs to or, for scenery, by the total zoom of the
 * background picture, at start and at each change of screen size.
 */
#include "gamelogic/view/ParticleResizer.h"

#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/view/LevelController.h"
#include "gamelogic/view/PanoramaScrollingManager.h"

namespace fennow {

void ParticleResizer::OnCreate() {
    isItemParticle = static_cast<bool>(Owner()->GetAbove<PickItem>());
    // A panorama scales its own scenery.
    if (!isItemParticle && PanoramaScrollingManager::Instance) return Remove();
    backArt = Find("BackgroundArt");
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &ParticleResizer::AdjustZooming);
}

void ParticleResizer::OnStart() {
    AdjustZooming();
}

void ParticleResizer::AdjustZooming() {
    constexpr float drawnItemSize = 100;
    // An item 150 units across gives a scale of 1.5.
    if (isItemParticle)
        Rect().SetScale(ItemSize() / drawnItemSize);
    else if (backArt)
        Rect().SetScale(backArt->Get<LevelController>()->cummulativeZoom);
}

float ParticleResizer::ItemSize() const {
    constexpr float largestShareOfPicture = 0.3f;
    const Vec2 item = Owner()->Parent()->Rect().Size();
    const float size = std::max(item.x, item.y);
    if (PanoramaScrollingManager::Instance) return size;
    // Outside a panorama, an item counts for at most 0.3 of the picture's height: 150 units on a
    // picture 400 high are cut to 120. Without a picture the size, and so the scale, is 0.
    return backArt ? std::min(size, largestShareOfPicture * backArt->Rect().Size().y) : 0;
}

} // namespace fennow
