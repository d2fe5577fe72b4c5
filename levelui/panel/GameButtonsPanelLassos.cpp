// The rings that a hint draws around its targets.

#include "engine/Services.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/modes/GameLogicFind.h"
#include "levelui/panel/GameButtonsPanel.h"

namespace fennow {
namespace {

constexpr float scrollSeconds = 1;
constexpr float lassoSeconds = 3;
/// How far the lasso of a key reaches beyond it on every side, as a share of its size.
constexpr float keyMargin = 0.2f;

/// Neither so small that it is overlooked nor so large that it says nothing.
Vec2 ClampedSize(Vec2 size, float viewHeight) {
    const float largest = viewHeight / 2;
    const float smallest = viewHeight / 5;
    if (size.x > largest || size.y > largest) return {largest, largest};
    if (size.x < smallest || size.y < smallest) return {smallest, smallest};
    return size;
}

void CentreOn(const Object& target, Object& lasso) {
    lasso.Rect().SetWorldPosition(target.Rect().WorldBounds().Center());
}

/// As the target's last sibling the lasso lies above everything that covers the target.
void LiftAboveScenery(Object& lasso, const Object& target) {
    const Ref<Object> picture = target.Parent();
    lasso.SetParent(picture, Keep::PlaceOnScreen);
    const Vec2 size = lasso.Rect().Size();
    lasso.Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    lasso.Rect().SetSize(ClampedSize(size, picture->Parent()->Rect().Size().y));
    CentreOn(target, lasso);
}

} // namespace

void GameButtonsPanel::DoHintObj(const Ref<Object>& target, bool scroll, bool inInventoryBar) {
    if (scroll) ScrollMoveToObj(target, scrollSeconds, 0);
    if (const Ref<GameLogicFind> mode = GameLogicFind::Running()) mode->timeScore = 0;

    const Ref<Object> lasso = Instantiate(prefabOval, target, "HintLasso");
    const Ref<PickItem> item = target->Get<PickItem>();
    if (item) {
        item->lassoGO = lasso;
        hintedObjects.push_back(target);
    }
    if (!inInventoryBar)
        LiftAboveScenery(*lasso, *target);
    else if (!item)
        lasso->Rect().Stretch({-keyMargin, -keyMargin}, {1 + keyMargin, 1 + keyMargin});
    Start(DeleteOval(lasso));
}

Routine GameButtonsPanel::DeleteOval(Ref<Object> lasso) {
    co_await Seconds(lassoSeconds);
    if (lasso) lasso->Destroy();
    hintedObjects.clear();
}

void GameButtonsPanel::AdjustZooming() {
    // The picture is fitted to the new screen by listeners that may come after this one.
    CallLater(0, [this] {
        for (const Ref<Object>& target : hintedObjects)
            if (const Ref<Object> lasso = target ? target->Get<PickItem>()->lassoGO : nullptr)
                CentreOn(*target, *lasso);
    });
}

} // namespace fennow
