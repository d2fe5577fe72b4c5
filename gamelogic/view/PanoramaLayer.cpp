/*
 * Keeps a ring of items around the middle of the view. Their scene positions and sizes are
 * recorded at start, and every change of scale is worked out from those records. At each layout
 * the panel is first held within its vertical limits, and then items that are too far away jump by
 * whole turns.
 */
#include "gamelogic/view/PanoramaLayer.h"

#include "core/ui/GUIParameters.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/puzzle/GameLogicPuzzle.h"
#include "gamelogic/view/LevelController.h"

namespace fennow {

void PanoramaLayer::Describe(Schema<PanoramaLayer>& schema) {
    schema.Field("scrollPanel", &PanoramaLayer::scrollPanel);
    schema.Field("buttonsArray", &PanoramaLayer::buttonsArray);
    schema.Field("center", &PanoramaLayer::center);
    schema.Field("sizeBG", &PanoramaLayer::sizeBG);
}

bool PanoramaLayer::StandsStill() {
    return static_cast<bool>(GameLogicPuzzle::Instance);
}

void PanoramaLayer::OnCreate() {
    if (buttonsArray.empty()) buttonsArray = scrollPanel->FindChild("Items")->Children();
}

void PanoramaLayer::OnStart() {
    scaler = Owner()->GetAbove<Canvas>();
    for (const Ref<Object>& item : buttonsArray) {
        // An empty entry still gets a value, so that the three lists share one index.
        buttonsStartPosition.push_back(item ? item->Rect().Position() : Vec2{});
        sizeStartValue.push_back(item ? item->Rect().RelativeSize() : Vec2{});
    }
    // The picture subscribed when it was created, so it has its new scale by the time that this layer hears.
    GUIParameters::Instance->ScreenSizeChanged.Subscribe(this, &PanoramaLayer::AdjustZooming);
    AdjustZooming();
}

void PanoramaLayer::AdjustZooming() {
    const float zoom = scaler->Owner()->GetBelow<LevelController>()->cummulativeZoom;
    if (zoom == kZoom) return;
    kZoom = zoom;
    scrollPanel->Rect().SetSize(sizeBG * kZoom);
    for (std::size_t index = 0; index < buttonsArray.size(); ++index) {
        const Ref<Object>& item = buttonsArray[index];
        if (!item) continue;
        // Starting from the recorded position undoes any turns the item has made; the next layout
        // wraps it again.
        item->Rect().SetPosition(buttonsStartPosition.at(index) * kZoom);
        if (item->Get<ParticleEmitter>())
            item->Rect().SetScale(kZoom);
        else
            item->Rect().SetRelativeSize(sizeStartValue.at(index) * kZoom);
    }
}

void PanoramaLayer::CalculateOffset() {
    const float height = sizeBG.y * kZoom;
    // Converts the visible part of the screen into canvas units. For a screen 1000 high, with
    // minZoom and scale factor both 0.9, the view is 1000 units, and a picture 1200 high may move
    // 100 either way.
    const float heightInView = Screen().Size().y * GUIParameters::Instance->minZoom / scaler->ScaleFactor();
    offset = std::max(0.f, (height - heightInView) / 2);
}

float PanoramaLayer::GetLevelPanelOffset(float anchorRelativePositionMultiplier) const {
    // With a turn of 4000, a panel at x -5000 and a multiplier of 0.5, this is floor(-0.75) = -1.
    // At a scale of 2 and speed 1 the result is +2000 in the picture's units.
    const int turns = FloorToInt(scrollPanel->Rect().Position().x / Width() + anchorRelativePositionMultiplier);
    return static_cast<float>(-turns) * sizeBG.x * speed;
}

Vec2 PanoramaLayer::PlaceOf(const Object& item) const {
    return item.Rect().Position();
}

Vec2 PanoramaLayer::PositionCentring(Vec2 point) const {
    // Only y is limited, since the panel has no end sideways.
    return {-point.x, std::clamp(-point.y, -offset, offset)};
}

void PanoramaLayer::OnLayout() {
    // The scaler is empty until OnStart has run.
    if (!scaler || StandsStill()) return;
    CalculateOffset();
    const Vec2 position = scrollPanel->Rect().Position();
    scrollPanel->Rect().SetPosition({position.x, std::clamp(position.y, -offset, offset)});
    for (const Ref<Object>& item : buttonsArray)
        if (item) Wrap(item);
}

void PanoramaLayer::Wrap(const Ref<Object>& item) const {
    const float distance = center->Rect().WorldPosition().x - item->Rect().WorldPosition().x;
    // World distance is divided by a turn in world units. Rounding gives 0 within half a turn, and
    // an item 2.1 turns away is brought back by 2 in one step.
    const int turns = RoundToInt(distance / (Width() * scaler->ScaleFactor()));
    if (turns == 0) return;
    item->Rect().Move({static_cast<float>(turns) * Width(), 0});
    if (const auto animation = item->Get<AnimatedItemController>()) animation->PositionOffset(speed);
}

} // namespace fennow
