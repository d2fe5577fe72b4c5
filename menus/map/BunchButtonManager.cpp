/*
 * Runs a map marker that stands for a cluster of location buttons named in itemsList. Creation
 * resolves the names to objects and remembers the marker's own sprite and hidden state;
 * UpdateMarkerState then derives picture, pointer and visibility from the route and the saved
 * preferences, and can be called again after they change. A tap works out bounds around the
 * visible buttons, centres the map there and hands buttons and bounds to the panel.
 */
#include "menus/map/BunchButtonManager.h"

#include "core/AppController.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "menus/LocationEntry.h"
#include "menus/map/BunchPanelManager.h"
#include "menus/map/MapZoom.h"
#include "menus/map/SelectLevel.h"

namespace fennow {
namespace {

/// The panel's margin, as a share of a button's width.
constexpr float marginShare = 0.25f;
constexpr float pulseScale = 1.2f;
// A change of scale by 1 would take five seconds, so growing from 1 to 1.2 takes about one, and
// shrinking as long.
constexpr float pulseSecondsPerUnit = 5;

} // namespace

void BunchButtonManager::Describe(Schema<BunchButtonManager>& schema) {
    schema.Field("itemsList", &BunchButtonManager::itemsList);
    schema.Field("isBunchButton", &BunchButtonManager::isBunchButton);
    schema.Field("keepAspect", &BunchButtonManager::keepAspect);
    schema.Field("playAnimation", &BunchButtonManager::playAnimation);
    schema.Field("backImageSprite", &BunchButtonManager::backImageSprite);
    schema.Field("activeImageSprite", &BunchButtonManager::activeImageSprite);
    schema.Field("bunchImage", &BunchButtonManager::bunchImage);
    schema.Field("currentLocationPointer", &BunchButtonManager::currentLocationPointer);
    schema.Field("bunchPanel", &BunchButtonManager::bunchPanel);
    schema.Field("parent", &BunchButtonManager::parent);
    schema.Field("isHidden", &BunchButtonManager::isHidden);
    schema.Handler("OpenBunch", &BunchButtonManager::OpenBunch);
}

void BunchButtonManager::OnCreate() {
    const auto image = Get<Image>();
    if (bunchImage) {
        bunchImage->Get<Image>()->sprite = image->sprite;
        bunchImage->Get<Image>()->color = Color{};
        image->color = {0, 0, 0, 0};
    }
    // Empty entries and names without an object are dropped, so the list may be shorter than
    // itemsList.
    for (const std::string& name : Split(itemsList, ','))
        if (const Ref<Object> button = name.empty() ? nullptr : Find(name)) itemsButtonsList.push_back(button);
    if (!isBunchButton) return;

    // These two must be set before UpdateMarkerState, which goes by them and overwrites isHidden
    // and the sprite.
    isHiddenDefault = isHidden;
    idleSprite = image->sprite;
    UpdateMarkerState();
    if (!backImageSprite) backImageSprite = image->sprite;
    if (!parent) parent = Owner()->Parent();
}

void BunchButtonManager::UpdateMarkerState() {
    // Empty for a component that is no cluster marker, and until OnCreate has run.
    if (!isHiddenDefault) return;
    ShowPointer();
    const std::string routeSays = Prefs().GetString("showImageOnMap" + Name());
    // A stored "false" hides the marker, "true" shows it, and anything else restores the default.
    isHidden = routeSays == "false" || (routeSays != "true" && *isHiddenDefault);
    Get<Image>()->SetEnabled(!isHidden);
}

void BunchButtonManager::ShowPointer() {
    const bool holdsPointer =
        RunningRoutePoint() && Contains(itemsList, AppController::Instance->GetMapPointerLocation());
    if (currentLocationPointer) currentLocationPointer->SetShown(holdsPointer);
    Get<Image>()->sprite = holdsPointer && activeImageSprite ? activeImageSprite : idleSprite;
    if (!holdsPointer) return;
    if (playAnimation) Start(Pulse());
    Owner()->Parent()->Get<MapZoom>()->CenterOn(Rect().Position());
}

void BunchButtonManager::OpenBunch() {
    const auto panel = bunchPanel->Get<BunchPanelManager>();
    if (bunchPanel->IsActive()) return panel->CloseBunch();
    const Bounds bounds = PanelBounds();
    if (bounds.IsEmpty()) return;
    parent->Get<MapZoom>()->CenterOn(bounds.Center());
    KeyInputManager::Instance->ActivateDialog(bunchPanel);
    panel->SetBunch(itemsButtonsList, backImageSprite, bounds.width, bounds.height, bounds.Center().x,
                    bounds.Center().y);
}

/// Empty when the cluster has no button to show.
Bounds BunchButtonManager::PanelBounds() const {
    std::optional<Bounds> buttons;
    for (const Ref<Object>& button : itemsButtonsList) {
        if (button->Get<SelectLevel>()->levelIsHidden) continue;
        const Rectangle& place = button->Rect();
        const Bounds own = Bounds::Between(place.Position() - place.Size() / 2, place.Position() + place.Size() / 2);
        buttons = buttons ? buttons->Union(own) : own;
    }
    if (!buttons) return {};

    // The list has an item here, as buttons would otherwise be unset. With a first button 100 wide
    // the margin is 25, and both sides of the size grow by 50.
    const float margin = marginShare * itemsButtonsList.front()->Rect().Size().x;
    Vec2 size = buttons->Size() + Vec2{margin, margin} * 2;
    if (keepAspect && backImageSprite) {
        const Vec2 picture = backImageSprite->texture->Size();
        const float aspect = picture.x / picture.y;
        // One side is stretched and neither shrinks, so no button falls outside: for an aspect of
        // 2, 300 x 200 becomes 400 x 200, and 500 x 200 becomes 500 x 250.
        size = size.x / size.y < aspect ? Vec2{aspect * size.y, size.y} : Vec2{size.x, size.x / aspect};
    }
    return Bounds::Between(buttons->Center() - size / 2, buttons->Center() + size / 2);
}

Routine BunchButtonManager::Pulse() {
    co_await Seconds(1);
    float size = 1;
    while (size < pulseScale) {
        Rect().SetScale(size);
        size += DeltaTime() / pulseSecondsPerUnit;
        co_await NextFrame();
    }
    while (size > 1) {
        Rect().SetScale(size);
        size -= DeltaTime() / pulseSecondsPerUnit;
        co_await NextFrame();
    }
    // The loop ends without drawing its last step, so the exact scale is set here.
    Rect().SetScale(1);
}

} // namespace fennow
