#pragma once

#include "core/BubbleArrowPosition.h"
#include "core/Prelude.h"

namespace fennow {

/// A speech bubble whose arrow points at another object. AppController::CreatePopupBubble makes them.
class PopupInfoBubbleManager final : public Component {
public:
    using BubbleArrowPosition = fennow::BubbleArrowPosition;

    /// As a scale: keep the template's size.
    static constexpr float templateSize = -1;

    static void Describe(Schema<PopupInfoBubbleManager>& schema);

    /// Places the bubble, a sibling of the target, and pops it in. With a hide time of 0 it stays until it is closed.
    void CreatePopupBubble(const Ref<Object>& targetObject, const std::string& popupText, float hideTimeInSecond,
                           BubbleArrowPosition position, float scale, bool setParentToCanvas);
    void CloseBubble();

    /// The bubble's width as a share of the canvas's height, or of the height of a wide screen as wide as the canvas.
    float bubbleSizeMultiplier = 0.5f;
    float localScale = 1;
    Ref<Object> thisText;

private:
    BubbleArrowPosition ChoosePosition(const Rectangle& target, Vec2 canvasSize) const;
    void Place(const Rectangle& target, BubbleArrowPosition position);

    SpritePtr centerBottomSprite;
    SpritePtr centerTopSprite;
    SpritePtr leftSprite;
    SpritePtr rightSprite;
    SpritePtr leftBottomSprite;
    SpritePtr rightBottomSprite;
    SpritePtr leftTopSprite;
    SpritePtr rightTopSprite;
};

} // namespace fennow
