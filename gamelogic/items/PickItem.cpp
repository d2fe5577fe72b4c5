// What a tap on an item does in each mode.
#include "gamelogic/items/PickItem.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Pictures.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "gamelogic/modes/GameLogicDifference.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/taskpanel/TextPanelWorker.h"
#include "gamelogic/view/LevelButtons.h"

namespace fennow {
namespace {

// Never ends by itself, so the caller must keep the handle and stop it. At 2 a second, a sweep
// between clear and full takes about half a second.
Routine HighlightImpulse(Ref<Outline> outline) {
    float change = -2;
    for (float alpha = 0.5f;; alpha += change * DeltaTime()) {
        // The sign is set, not flipped. After a long frame has carried alpha to -0.2, a short one
        // may leave it below 0 still, and a flip would then send it down again.
        if (alpha <= 0) change = std::abs(change);
        if (alpha >= 1) change = -std::abs(change);
        outline->color.a = Clamp01(alpha);
        co_await NextFrame();
    }
}

// The marker's reference is cleared before the marker is destroyed. The right list is searched
// just when the left one does not hold the twin.
void RetireTwin(const Ref<Object>& twin, GameLogicDifference& mode) {
    twin->Get<Button>()->interactable = false;
    if (const Ref<Object> lasso = std::exchange(twin->Get<PickItem>()->lassoGO, nullptr)) lasso->Destroy();
    if (!RemoveItem(mode.selectedItemsLeft, twin)) RemoveItem(mode.selectedItemsRight, twin);
}

// Both circles take their size from the first item, so they match. An item of 20 by 60 gives 30 by
// 70, raised to 35 by 70, and shows as 42 by 84 after scaling.
void CreateCircle(const Template& source, const Ref<Object>& leftItem, const Ref<Object>& rightItem) {
    constexpr float margin = 10;
    constexpr float smallest = 35;
    constexpr float scale = 1.2f;
    const Vec2 size = leftItem->Rect().Size();
    for (const Ref<Object>& item : {leftItem, rightItem}) {
        if (!item) continue;
        // Anchored where the item is, it stays on it when the picture is fitted to another screen.
        Rectangle& circle = Instantiate(source, item->Parent())->Rect();
        circle.SetAnchors(item->Rect().AnchorMin(), item->Rect().AnchorMax());
        circle.SetSize({std::max(size.x + margin, smallest), std::max(size.y + margin, smallest)});
        circle.SetLocalPosition(item->Rect().LocalPosition());
        circle.SetScale(scale);
    }
}

} // namespace

// isPick is not registered, as it is state that arises during play.
void PickItem::Describe(Schema<PickItem>& schema) {
    schema.Field("popUpScorePrefab", &PickItem::popUpScorePrefab);
    schema.Field("particle", &PickItem::particle);
    schema.Field("diffPair", &PickItem::diffPair);
    schema.Field("routeStep", &PickItem::routeStep);
    schema.Field("itemName", &PickItem::itemName);
    schema.Field("repoID", &PickItem::repoID);
    schema.Field("group", &PickItem::group);
    schema.Field("isHidden", &PickItem::isHidden);
    schema.Field("isCollectible", &PickItem::isCollectible);
    schema.Field("isPrime", &PickItem::isPrime);
    schema.Field("noContour", &PickItem::noContour);
    schema.Field("noNight", &PickItem::noNight);
    schema.Field("isEntrance", &PickItem::isEntrance);
    schema.Field("type", &PickItem::type);
    schema.Field("fromPass", &PickItem::fromPass);
    schema.Field("untilPass", &PickItem::untilPass);
    schema.Handler("Pick", &PickItem::Pick);
    schema.Handler("AnimateCoroutineStarter", &PickItem::AnimateCoroutineStarter);
}

// The tap is reported to the rules before the item's type and isPick are looked at, so passive and
// already found items are reported too. When the report returns true, the tap goes no further.
void PickItem::Pick() {
    VraUtils::VraDebugOut("Pick: " + Name());
    if (LevelButtons::current) LevelButtons::current->LightItem(false);
    if (GamePlayManager::Report(Rule::ET_tapped, Name())) return;
    if (type != GameSettings::ItemType::active || isPick) return;
    if (lassoGO) lassoGO->Hide();

    // The door comes first, so a tap on it ends the level in whichever mode is running.
    if (isEntrance)
        Enter();
    else if (GameLogicFind::Instance)
        PickListed();
    else if (GameLogicFindPair::Instance)
        PickPaired();
    else if (GameLogicDifference::Instance)
        Start(PickDiff());
}

void PickItem::PickListed() {
    GameLogicFind& mode = *GameLogicFind::Instance;
    const std::string picture = mode.ListsByPicture() ? HelpFunctions::GetSpriteName(Owner()) : "";
    textItem = mode.TaskPanel()->GetElementWithName(itemName, true, picture);
    // Without an entry on the panel the tap has no effect: isPick stays false, and the item can be
    // found later once its word is listed.
    if (!textItem) return;
    // The routine begins by waiting for the end of the frame, so the word, the score and isPick
    // below are settled before the item leaves the mode's list.
    AnimateCoroutineStarter();
    CountDownWord(1);
    ChangeScore();
    isPick = true;
    mode.countPress = 0;
}

// A tap that does not match starts a new pair. With taps on groups 1, 2 and 2, the second takes
// the rim over from the first, and the third completes the pair with the second.
void PickItem::PickPaired() {
    GameLogicFindPair& mode = *GameLogicFindPair::Instance;
    if (mode.oldItem == Owner()) return;
    mode.newItem = Owner();
    const Ref<PickItem> first = mode.oldItem ? mode.oldItem->Get<PickItem>() : nullptr;
    if (first) first->ActivateItemHighlight(false);
    if (!first || first->group != group) {
        AppController::Instance->AudioManager()->PlayClick();
        mode.oldItem = Owner();
        return ActivateItemHighlight(true);
    }

    AppController::Instance->AudioManager()->PlayFound();
    AnimateCoroutineStarter();
    first->AnimateCoroutineStarter();
    // Both items share one entry. The count drops by 2 in a single call on this item, while
    // `first` needs the reference for its own later RemoveWordFromTextPanel.
    textItem = first->textItem = mode.TaskPanel()->GetElementWithName(itemName, true);
    CountDownWord(2);
    isPick = first->isPick = true;
    ChangeScore();
    mode.countPress = 0;
}

Routine PickItem::PickDiff() {
    co_await NextFrame();
    // Both twins can be tapped in one frame, and are still one difference.
    if (isPick) co_return;
    GameLogicDifference& mode = *GameLogicDifference::Instance;
    RetireTwin(Owner(), mode);
    RetireTwin(diffPair, mode);
    CreateCircle(mode.circle, Owner(), diffPair);
    ChangeScore();
    // Marking the twin as well is what ends its own PickDiff at the check above, if that is still
    // waiting for its frame.
    isPick = diffPair->Get<PickItem>()->isPick = true;
    mode.countPress = 0;
    // By now both twins are out of the mode's lists and marked as picked.
    mode.CheckCountDifference();
    AppController::Instance->AudioManager()->PlayFound();
}

// The old pulse is stopped in either case, so repeated calls with true never leave two routines
// writing to one outline.
void PickItem::ActivateItemHighlight(bool isHighlight) {
    const Ref<Outline> outline = Get<Outline>();
    outline->SetEnabled(isHighlight);
    pulse.Stop();
    if (isHighlight) pulse = Start(HighlightImpulse(outline));
}

// Stages may run on the mode and not on this item, so they would outlive it and resume on a
// destroyed object unless stopped here.
void PickItem::OnDestroy() {
    StopStages();
    KillTweens(Owner());
}

} // namespace fennow
