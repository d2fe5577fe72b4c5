/*
 * Sizes a speech bubble from the canvas and sets it so that its arrow tip touches a point on the
 * target's edge. CreatePopupBubble fixes the size first, because ChoosePosition needs it to see
 * whether the bubble fits; Place then takes pivot, position, sprite and text box from one row of a
 * table. Positions are reckoned in the coordinates of the target's parent, so the bubble must be
 * the target's sibling until it has been placed.
 */
#include "core/ui/PopupInfoBubbleManager.h"

#include "core/ui/Captions.h"
#include "engine/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace fennow {
namespace {

constexpr float popInSeconds = 0.5f;
/// A bubble that would reach above this share of the canvas goes below its target.
constexpr float highestReach = 0.8f;
/// Height to width of the screen that bubbles are sized for. On a squarer screen they keep that size, and do not grow
/// with the spare height to cover what they point at.
constexpr float designShape = 9.f / 16;

// Points of the target, as shares of its rectangle.
constexpr Vec2 targetTop{0.5f, 1};
constexpr Vec2 targetBottom{0.5f, 0};
constexpr Vec2 targetLeft{0, 0.5f};
constexpr Vec2 targetRight{1, 0.5f};

/// The anchors of the text, which keeps clear of the arrow.
struct TextBox {
    Vec2 min;
    Vec2 max;
};
// Leaves the top 35 percent free, for bubbles whose arrow points up; the next box mirrors it.
constexpr TextBox textBottomPosition{{0.1f, 0.1f}, {0.9f, 0.65f}};
constexpr TextBox textTopPosition{{0.1f, 0.35f}, {0.9f, 0.9f}};
// Centred at 0.475 of the width, a little away from an arrow on the right edge. The box after it
// is centred at 0.525.
constexpr TextBox textLeftPosition{{0.075f, 0.225f}, {0.875f, 0.775f}};
constexpr TextBox textRightPosition{{0.125f, 0.225f}, {0.925f, 0.775f}};

struct Placement {
    // A share of the bubble's own rectangle. It becomes the pivot, so moving the bubble moves the
    // tip, and scaling leaves the tip in place.
    Vec2 arrowTip;
    Vec2 pointOnTarget;
    TextBox textBox;
    // A pointer to the member, since the table is shared and constant while the sprites belong to
    // each bubble.
    SpritePtr PopupInfoBubbleManager::*sprite;
};

/// In the coordinates of the target's parent.
Vec2 PointOn(const Rectangle& target, Vec2 share) {
    // The local position is that of the pivot. A target at x 100, 40 wide with its pivot at 0.5,
    // has its right edge at 100 + 40 * (1 - 0.5) = 120.
    return target.LocalPosition() + target.Size() * (share - target.Pivot());
}

} // namespace

void PopupInfoBubbleManager::Describe(Schema<PopupInfoBubbleManager>& schema) {
    schema.Field("centerBottomSprite", &PopupInfoBubbleManager::centerBottomSprite);
    schema.Field("centerTopSprite", &PopupInfoBubbleManager::centerTopSprite);
    schema.Field("leftSprite", &PopupInfoBubbleManager::leftSprite);
    schema.Field("rightSprite", &PopupInfoBubbleManager::rightSprite);
    schema.Field("leftBottomSprite", &PopupInfoBubbleManager::leftBottomSprite);
    schema.Field("rightBottomSprite", &PopupInfoBubbleManager::rightBottomSprite);
    schema.Field("leftTopSprite", &PopupInfoBubbleManager::leftTopSprite);
    schema.Field("rightTopSprite", &PopupInfoBubbleManager::rightTopSprite);
    schema.Field("bubbleSizeMultiplier", &PopupInfoBubbleManager::bubbleSizeMultiplier);
    schema.Field("localScale", &PopupInfoBubbleManager::localScale);
    schema.Handler("CloseBubble", &PopupInfoBubbleManager::CloseBubble);
}

void PopupInfoBubbleManager::CreatePopupBubble(const Ref<Object>& targetObject, const std::string& popupText,
                                               float hideTimeInSecond, BubbleArrowPosition position, float scale,
                                               bool setParentToCanvas) {
    if (scale != templateSize) bubbleSizeMultiplier = scale;
    // Must be found before Place, which stretches it.
    thisText = Owner()->GetBelow<Text>(Hidden::Include)->Owner();

    const Vec2 canvasSize = Owner()->GetAbove<Canvas>()->Rect().Size();
    const Vec2 picture = Get<Image>()->sprite->Size();
    // On a canvas of 1600 by 1200 the smaller value is 1600 * 9 / 16 = 900, so a multiplier of 0.5
    // gives a width of 450. At 1920 by 1080 both values are 1080, which gives 540.
    const float width = std::min(canvasSize.y, canvasSize.x * designShape) * bubbleSizeMultiplier;
    // The height follows the proportions of the sprite that is set before Place changes it.
    Rect().SetRelativeSize({width, width * picture.y / picture.x});

    const Rectangle& target = targetObject->Rect();
    // Any value outside the eight fixed positions is left to ChoosePosition, which keeps the table
    // index in range.
    const bool fixed = position >= BubbleArrowPosition::centerBottom && position < BubbleArrowPosition::automatic;
    Place(target, fixed ? position : ChoosePosition(target, canvasSize));
    SetCaption(thisText, popupText);
    // Only after placing, since the position was worked out for the old parent.
    if (setParentToCanvas) Owner()->SetParent(targetObject->GetAbove<Canvas>()->Owner(), Keep::PlaceOnScreen);

    // Starts at full width without height, so the bubble unfolds from its arrow tip.
    Rect().SetScale({localScale, 0});
    TweenScale(Owner(), localScale, popInSeconds);
    if (hideTimeInSecond != 0) CallLater(hideTimeInSecond, &PopupInfoBubbleManager::CloseBubble);
}

// Tries the bubble above the target first, and puts it below if it would reach too high. The two
// positions with the arrow on the side are not chosen here; they come only by request.
BubbleArrowPosition PopupInfoBubbleManager::ChoosePosition(const Rectangle& target, Vec2 canvasSize) const {
    using enum fennow::BubbleArrowPosition;
    const float unitsPerPixel = canvasSize.y / Screen().Size().y;
    // The bubble's parent is also the target's. The factor turns screen pixels into canvas units:
    // 0.5 for a canvas 1080 high on a screen of 2160 pixels.
    const Vec2 tip = Owner()->Parent()->Rect().ToWorld(PointOn(target, targetTop)) * unitsPerPixel;
    const Vec2 size = Rect().Size();

    // On a canvas 1080 high the limit is 864, so a bubble 300 high over a tip at 600 would reach
    // 900 and goes below.
    const bool below = tip.y + size.y > highestReach * canvasSize.y;
    // Centred on the tip, the bubble would cross the left edge, so the arrow moves to its left end
    // and the body extends to the right. The next test mirrors this.
    if (tip.x - size.x / 2 < 0) return below ? leftTop : leftBottom;
    if (tip.x + size.x / 2 > canvasSize.x) return below ? rightTop : rightBottom;
    return below ? centerTop : centerBottom;
}

void PopupInfoBubbleManager::Place(const Rectangle& target, BubbleArrowPosition position) {
    // In the order of the positions.
    static constexpr std::array<Placement, 8> placements{{
        {{0.5f, 0}, targetTop, textTopPosition, &PopupInfoBubbleManager::centerBottomSprite},
        {{0.5f, 1}, targetBottom, textBottomPosition, &PopupInfoBubbleManager::centerTopSprite},
        {{0, 0.5f}, targetRight, textRightPosition, &PopupInfoBubbleManager::leftSprite},
        {{1, 0.5f}, targetLeft, textLeftPosition, &PopupInfoBubbleManager::rightSprite},
        {{0.091f, 0}, targetTop, textTopPosition, &PopupInfoBubbleManager::leftBottomSprite},
        {{0.909f, 0}, targetTop, textTopPosition, &PopupInfoBubbleManager::rightBottomSprite},
        {{0.091f, 1}, targetBottom, textBottomPosition, &PopupInfoBubbleManager::leftTopSprite},
        {{0.909f, 1}, targetBottom, textBottomPosition, &PopupInfoBubbleManager::rightTopSprite},
    }};
    // Throws for an index outside the table.
    const Placement& placement = placements.at(static_cast<std::size_t>(position));
    Rect().SetPivot(placement.arrowTip);
    Rect().SetLocalPosition(PointOn(target, placement.pointOnTarget));
    Get<Image>()->sprite = this->*placement.sprite;
    thisText->Rect().Stretch(placement.textBox.min, placement.textBox.max);
}

void PopupInfoBubbleManager::CloseBubble() {
    Owner()->Destroy();
}

} // namespace fennow
