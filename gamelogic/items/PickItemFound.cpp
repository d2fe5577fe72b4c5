// A found item's way out of the picture.
#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Scenes.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/assets/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gamelogic/inventory/RepositoryCatcher.h"
#include "gamelogic/items/PickItem.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/modes/GameLogicFindPair.h"
#include "gamelogic/rules/GamePlayManager.h"

namespace fennow {
namespace {

void TakeOffTheList(const Ref<Object>& item) {
    const Ref<GameLogicFind> mode = GameLogicFind::Instance ? GameLogicFind::Instance : GameLogicFindPair::Instance;
    if (!mode) return;
    RemoveItem(mode->activeItems, item);
    --mode->selectedItemsCount;
    mode->ShowItemCount();
    if (const auto pairs = GameLogicFindPair::Instance) {
        // Otherwise the next tap in PickPaired would be compared with an item that is already on
        // its way out.
        if (pairs->oldItem == item) pairs->oldItem = nullptr;
        if (pairs->newItem == item) pairs->newItem = nullptr;
    }
}

Routine FadeOut(Ref<Image> picture) {
    // At least one step, so the division below never has a zero divisor. For example, 0.5 seconds
    // at 30 frames a second gives 15 steps.
    const int steps = std::max(CeilToInt(GameSettings::timeBeforeRemoveText * GameSettings::targetFrameRate), 1);
    const float startAlpha = picture->color.a;
    for (int step = 1; step <= steps && picture && picture->sprite; ++step) {
        // Worked out from the starting alpha at each step, so rounding does not add up. From 0.9
        // in 15 steps, each takes off 0.06 and the last arrives at about 0.
        picture->color.a = startAlpha - startAlpha / static_cast<float>(steps) * static_cast<float>(step);
        co_await Seconds(GameSettings::animationTimePerFrame);
    }
}

/// A dissolving picture would hardly show in the night's grey.
Routine Vanish(Ref<Image> picture) {
    co_await Seconds(0.2f);
    picture->SetEnabled(false);
}

/// The item swells and leans towards the middle of the screen, then sinks back.
Routine LiftAndSettle(Ref<Object> item) {
    constexpr float secondsEachWay = 0.5f;
    constexpr float largestScale = 1.5f;
    constexpr float pixelsASecond = 100;
    Rectangle& rectangle = item->Rect();
    const Vec2 start = rectangle.WorldPosition();
    const Vec2 middle = Screen().Size() / 2;
    float size = 1;
    for (int half = 0; half < 2; ++half) {
        const bool outward = half == 0;
        for (float elapsed = 0; elapsed <= secondsEachWay;) {
            elapsed += DeltaTime();
            // The scale changes by 1 a second, so half a second reaches about 1.5. The clamp
            // catches the overshoot of a long frame.
            size = std::clamp(size + (outward ? DeltaTime() : -DeltaTime()), 1.f, largestScale);
            rectangle.SetScale(size);
            rectangle.SetWorldPosition(
                MoveTowards(rectangle.WorldPosition(), outward ? middle : start, pixelsASecond * DeltaTime()));
            co_await NextFrame();
        }
    }
    // The frames of the two halves rarely add up to the same time, so the scale is put back
    // exactly.
    rectangle.SetScale(1);
}

// Names are stored with a comma after each, as in "lamp,brass-cog,". The search puts commas on
// both sides, so "cog" is not mistaken for a part of "brass-cog". The count grows only together
// with the list.
void RecordCollectible(const std::string& name) {
    const std::string level = HelpFunctions::GetSceneName();
    const std::string collected = Prefs().GetString("Collectibles_" + level);
    if (Contains("," + collected, "," + name + ",")) return;
    Prefs().SetString("Collectibles_" + level, collected + name + ",");
    Prefs().SetInt("CollectiblesCount_" + level, Stepped(Prefs().GetInt("CollectiblesCount_" + level)));
}

} // namespace

// Without a running mode the stage runs on the item itself. The handle is kept either way, so that
// StopStages can reach it.
RoutineHandle PickItem::StartStage(Routine stage) {
    const Ref<GameLogicFind> mode = GameLogicFind::Running();
    return stages.emplace_back(mode ? mode->Start(std::move(stage)) : Start(std::move(stage)));
}

void PickItem::StopStages() {
    for (const RoutineHandle& stage : std::exchange(stages, {})) stage.Stop();
}

void PickItem::AnimateCoroutineStarter() {
    StartStage(AnimItem(true));
}

Routine PickItem::AnimItem(bool playmoveto) {
    co_await EndOfFrame();
    // Done before the rules are asked, so the mode's list and count are up to date even when the
    // report below ends the find early.
    TakeOffTheList(Owner());
    if (const auto keypoints = Get<AnimatedItemController>()) {
        keypoints->StopRoutines();
        keypoints->SetEnabled(false);
    }
    HelpFunctions::DeactivateShadows(Owner());
    // A true result stops the item's own way out. StopStages covers this routine too, and a
    // DestroyWord that is still waiting.
    if (GamePlayManager::Report(Rule::ET_foundWillOut, Name())) {
        StopStages();
        StopRoutines();
        co_return;
    }

    AppController::Instance->AudioManager()->PlayFound();
    Owner()->BringToFront();
    // On top of everything now, it must not take the taps that are meant for its neighbours.
    Get<Image>()->takesHits = false;
    RoutineHandle leaving;
    if (particle) {
        particle->Show();
        const bool atNight = AppController::Instance->gameType == GameType::DarkMode;
        leaving = StartStage(atNight ? Vanish(Get<Image>()) : FadeOut(Get<Image>()));
    } else {
        Get<Button>()->interactable = false;
        if (playmoveto) leaving = StartStage(LiftAndSettle(Owner()));
    }
    // The find is reported as done only after the fade or the lift has run its course.
    co_await Finished(leaving);
    VerificationItem();
}

// An item with neither a repoID nor a particle flies away and is destroyed on arrival. Any other
// is destroyed after 1.5 seconds, and one with a repoID goes to the inventory at once with its
// picture switched off.
void PickItem::VerificationItem() {
    constexpr float lingeringSeconds = 1.5f;
    if (GamePlayManager::Report(Rule::ET_foundDidOut, Name())) return;
    // Several copies of one thing, such as "brass-cog-1" and "brass-cog-2", share a word but count one by one.
    if (isCollectible) RecordCollectible(Name().starts_with(itemName + "-") ? Name() : itemName);
    if (repoID.empty() && !particle) return FlyAway();
    CallLater(lingeringSeconds, &PickItem::DestroyItem);
    if (repoID.empty()) return;
    RepositoryCatcher::Instance->Collect(repoID);
    Get<Image>()->SetEnabled(false);
}

void PickItem::FlyAway() {
    constexpr float flightSeconds = 2;
    const Vec2 beyondTheCorner{-50, Screen().Size().y + 150};
    TweenWorldPosition(Owner(), beyondTheCorner, flightSeconds).OnComplete(this, [this] { DestroyItem(); });
    // The spin has no end of its own; KillTweens in DestroyItem stops it when the two-second
    // flight is over.
    TweenRotationBy(Owner(), 360, 1).Loops(Tween::forever).Easing(Ease::Linear);
}

// The word goes first, while the item still exists to look up its entry and give its name. If
// DestroyWord has already run, that call does nothing.
void PickItem::DestroyItem() {
    RemoveWordFromTextPanel();
    KillTweens(Owner());
    VraUtils::VraDebugOut("PickItem : Destroy: " + Name());
    Owner()->Destroy();
}

} // namespace fennow
