/*
 * Runs an element's keypoints and its frames as two separate routines. For each keypoint
 * MoveToNextKeypoint calls BeginLeg, then TakeStep once per time slice, then EndLeg; a wait point
 * instead holds it until StopWaiting. Taps only leave a count and a flag behind, which the routine
 * acts on at its next step or wait. The end of a timed wait goes through the story to the other
 * elements, and the end of the list goes to the story, the parent's script or the game rules.
 */
#include "core/AppController.h"
#include "core/helpers/Assets.h"
#include "core/ui/AudioManager.h"
#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/ScriptController.h"

namespace fennow {
namespace {

/// A panorama needs a moment to tell its elements where they belong.
constexpr float panoramaDelay = 0.05f;
constexpr float secondsPerFrameDelay = 0.01f;

int StepsFor(float seconds) {
    const int steps = CeilToInt(seconds * GameSettings::targetFrameRate);
    return steps == 0 ? 1 : steps;
}

} // namespace

/// The way to one keypoint.
struct AnimatedItemController::Leg {
    int steps = 1;
    float startAlpha = 1;
    float startScale = 1;
    float turnPerStep = 0;
    Vec2 movePerStep;
    // Keeps the halfway picture from being loaded again on each later step.
    bool spriteChanged = false;
    /// A timed wait that was hurried to. The tap that ends it hurries through the keypoints after it, too.
    bool passesTapOn = false;
};

void AnimatedItemController::StartAnimationCoroutine() {
    Start(MoveToNextKeypoint());
}

void AnimatedItemController::NextKeypoint() {
    // A wait point is left through StopWaiting alone; a tap there is dropped and not counted.
    if (waiting) return;
    skipTillNextTimeWait = true;
    ++tryToIncreaseIndex;
}

// An element at a wait point is let go. One that has not reached it yet hurries there and, with
// waitEnded false, passes straight through.
void AnimatedItemController::StopWaiting() {
    if (std::exchange(notAffected, false)) return;
    waitEnded = false;
    // Must run before waiting is cleared: for an element at a wait point it then does nothing,
    // whereas afterwards it would count a tap and hurry the next keypoints.
    NextKeypoint();
    waiting = false;
}

void AnimatedItemController::ConsumeTap() {
    if (tryToIncreaseIndex > 0) --tryToIncreaseIndex;
    // The hurry ends even if more taps are still counted.
    skipTillNextTimeWait = false;
}

Routine AnimatedItemController::MoveToNextKeypoint() {
    double lapStart = Now();
    while (!keypointsList.empty()) {
        if (currentKeypointIndex >= std::ssize(keypointsList)) {
            if (!isLooped) break;
            // A lap that was hurried through has not waited for anything.
            if (lapStart == Now()) co_await NextFrame();
            lapStart = Now();
            currentKeypointIndex = 0;
        }
        // A copy, because the list can be replaced by Initialize while the routine is suspended.
        const Keypoint keypoint = keypointsList.at(static_cast<std::size_t>(currentKeypointIndex));
        // Duration 0 on the first keypoint is no wait; it sets the starting look.
        if (currentKeypointIndex > 0 && keypoint.deltaTime == 0) {
            PlaySound(keypoint);
            // False after an early release, so the loop below is skipped.
            waiting = waitEnded;
            while (waiting) co_await NextFrame();
            if (tryToIncreaseIndex > 0) ConsumeTap();
            // The early release has now been used up, and the next wait point holds again.
            waitEnded = true;
            ++currentKeypointIndex;
            continue;
        }

        if (currentKeypointIndex == 0 && isPanorama) co_await Seconds(panoramaDelay);
        Leg leg = BeginLeg(keypoint);
        for (int step = 0; step < leg.steps && TakeStep(keypoint, leg, step); ++step)
            co_await Seconds(GameSettings::animationTimePerFrame);
        EndLeg(keypoint);
    }
    EndList();
}

AnimatedItemController::Leg AnimatedItemController::BeginLeg(const Keypoint& keypoint) {
    Leg leg{StepsFor(keypoint.deltaTime)};
    const auto steps = static_cast<float>(leg.steps);
    if (currentKeypointIndex == 0) {
        ApplyFirstKeypoint(keypoint);
    } else {
        leg.turnPerStep = keypoint.rotate / steps;
        if (keypoint.pos) {
            const Vec2 from = toPosition;
            // An absolute coordinate counts from 0, a relative one from the last target. With
            // toPosition (100, 40), kZoom 2 and a relative (10, 0), the target is (120, 40), which
            // over 10 steps makes 2 a step.
            toPosition = Vec2{keypoint.isDeltaDistanceX ? from.x : 0, keypoint.isDeltaDistanceY ? from.y : 0} +
                         *keypoint.pos * kZoom;
            leg.movePerStep = (toPosition - from) / steps;
        }
    }
    // Start values are read from what is on screen, so a fade or scaling continues from there. A
    // shown text's alpha overrides the image's.
    if (thisImage) leg.startAlpha = thisImage->color.a;
    if (const Ref<Text> shown = ShownText()) leg.startAlpha = shown->color.a;
    leg.startScale = Rect().Scale().x;
    PlaySound(keypoint);
    // With no steps TakeStep is not called, and EndLeg sets the final alpha, scale and place at
    // once. The divisions above have already used the real step count.
    if (skipTillNextTimeWait && keypoint.isFixed) {
        leg.steps = 0;
    } else if (skipTillNextTimeWait) {
        // The hurry ends here, and the wait is served in full.
        ConsumeTap();
        leg.movePerStep = {};
        leg.passesTapOn = true;
    }
    return leg;
}

void AnimatedItemController::ApplyFirstKeypoint(const Keypoint& keypoint) {
    // Undoes the picture changes of an earlier lap.
    ShowSprite(firstSprite);
    if (keypoint.alpha != Keypoint::unchanged) SetOpacity(keypoint.alpha);
    if (keypoint.scale != Keypoint::unchanged) Rect().SetScale(keypoint.scale);
    Rect().SetRotation(keypoint.rotate);
    const Vec2 place = keypoint.pos.value_or(Vec2{-1, -1});
    // The offset puts the element back on the panorama's current lap: place 100 with offset 1000
    // and kZoom 2 gives 2200.
    if (place != Vec2{}) Rect().SetPosition((place + Vec2{positionOffset, 0}) * kZoom);
    // Read back from the element, so it also holds when the position was left alone.
    toPosition = Rect().Position();
}

bool AnimatedItemController::TakeStep(const Keypoint& keypoint, Leg& leg, int step) {
    if (keypoint.isFixed) {
        // Counting from step + 1 makes the last step reach the end value: 4 steps give 0.25, 0.5,
        // 0.75 and 1.
        const float share = static_cast<float>(step + 1) / static_cast<float>(leg.steps);
        SetOpacity(keypoint.alpha == Keypoint::unchanged ? leg.startAlpha
                                                         : Lerp(leg.startAlpha, keypoint.alpha, share));
        if (keypoint.scale != Keypoint::unchanged) Rect().SetScale(Lerp(leg.startScale, keypoint.scale, share));
        Rect().SetRotation(Rect().Rotation() + leg.turnPerStep);
        // With 5 steps the picture changes on the third, with 1 step on the only one. The flag is
        // tested last, so it is set only when a picture is really due.
        if (step >= leg.steps / 2 && !keypoint.image.empty() && !std::exchange(leg.spriteChanged, true))
            ShowSprite(HelpFunctions::LoadAsset<SpritePtr>("Images/" + keypoint.image));
    }
    // A tap in an animation stays counted, so the hurry lasts until the next wait. A timed wait
    // uses up its tap, unless it was itself hurried to; then the tap also carries through the
    // keypoints after it.
    if (tryToIncreaseIndex > 0) {
        if (!keypoint.isFixed && !leg.passesTapOn) ConsumeTap();
        return false;
    }
    Rect().Move(leg.movePerStep);
    return true;
}

void AnimatedItemController::EndLeg(const Keypoint& keypoint) {
    if (keypoint.isFixed) {
        if (keypoint.alpha != Keypoint::unchanged) SetOpacity(keypoint.alpha);
        if (keypoint.scale != Keypoint::unchanged) Rect().SetScale(keypoint.scale);
        // Sets the exact target, whether the leg was cut short or its steps added up with
        // rounding. The first keypoint has placed the element already.
        if (keypoint.pos && currentKeypointIndex > 0) Rect().SetPosition(toPosition);
    }
    ++currentKeypointIndex;
    if (keypoint.isFixed) return;
    // Must be set before the story is told, so that the release coming back to this element is
    // ignored once and does not hurry it on.
    notAffected = true;
    if (const auto story = Story()) story->StopAllWaitings();
}

void AnimatedItemController::EndList() {
    isEnded = true;
    AppController::Instance->AudioManager()->StopSpecificSound(objectIndex);
    // A parent takes precedence: a grouped element reports to its ScriptController even inside a
    // story.
    if (const auto story = Story(); story && !parent)
        story->CheckForEndOfAllAnimations();
    else
        ReportEnd();
}

void AnimatedItemController::ReportEnd() const {
    if (parent)
        parent->Get<ScriptController>()->CheckForEndOfAllAnimations();
    else
        GamePlayManager::Report(Rule::EventType::ET_didScriptFinished, Name());
}

// Needs a delay for each sprite, as at() throws when frameDelayList is shorter. A delay of 12
// lasts 0.12 seconds. While isLoopedAnimation is set the index returns to 0, so isEnded is not set
// here and nothing is reported.
Routine AnimatedItemController::AnimationCoroutine() {
    while (currentSpriteIndex < animationSpritesList.size()) {
        ShowSprite(animationSpritesList[currentSpriteIndex]);
        const float delay = static_cast<float>(frameDelayList.at(currentSpriteIndex)) * secondsPerFrameDelay;
        co_await Seconds(delay);
        if (++currentSpriteIndex == animationSpritesList.size() && isLoopedAnimation) currentSpriteIndex = 0;
    }
    isEnded = true;
    ReportEnd();
}

// A story above the element comes first. Otherwise the scene's first story counts, but only while
// it is working and lists this element.
Ref<StoryPlayer> AnimatedItemController::Story() const {
    if (auto own = Owner()->GetAbove<StoryPlayer>()) return own;
    const Ref<StoryPlayer>& playing = StoryPlayer::first;
    const bool linked = playing && playing->IsWorking() && std::ranges::count(playing->activeElements, Owner()) > 0;
    return linked ? playing : nullptr;
}

// The sound is bound to objectIndex, so "stop" here and the end of the list both act on that slot
// alone.
void AnimatedItemController::PlaySound(const Keypoint& keypoint) const {
    if (keypoint.sound.empty()) return;
    const auto audio = AppController::Instance->AudioManager();
    if (keypoint.sound == "stop")
        audio->StopSpecificSound(objectIndex);
    else
        audio->PlaySpecificSound(keypoint.sound, objectIndex, keypoint.soundVolume, keypoint.isLoopSound);
}

void AnimatedItemController::ShowSprite(const SpritePtr& sprite) const {
    if (!thisImage || thisImage->sprite == sprite) return;
    // An image without a picture would be drawn as a white box.
    if (!sprite || !thisImage->sprite) thisImage->SetEnabled(sprite != nullptr);
    thisImage->sprite = sprite;
}

Ref<Text> AnimatedItemController::ShownText() const {
    return isText || isImageWithText || (text && text->IsActive()) ? thisText : nullptr;
}

void AnimatedItemController::SetOpacity(float alpha) const {
    // The image's whole colour is replaced by the default one with this alpha, while the text
    // keeps its colour.
    if (thisImage) thisImage->color = Color{}.WithAlpha(alpha);
    if (const Ref<Text> shown = ShownText()) shown->color.a = alpha;
}

} // namespace fennow
