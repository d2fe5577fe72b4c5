/*
 * Turns the view actions of rules into calls on the zoom canvases, GamePlayManager, the buttons
 * panel and the tweens. Zooms to the whole view go to each canvas with items, whereas zooms to a
 * rectangle or an object go through GamePlayManager::StartZoom. Locking the screen and fixing the
 * scroll share one flag on the level's canvas.
 */
#include "core/helpers/ModeSwitches.h"
#include "engine/Services.h"
#include "engine/motion/Tween.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "gamelogic/rules/actions/Effects.h"
#include "gamelogic/view/ZoomCanvas.h"
#include "levelui/panel/GameButtonsPanel.h"

namespace fennow::actions {

namespace {

constexpr float shakeStrength = 5;
constexpr int shakeVibrations = 30;
constexpr float shakeRandomness = 90;

/// Each canvas that shows items, once: the differences mode has two.
std::vector<Ref<ZoomCanvas>> CanvasesWithItems() {
    std::vector<Ref<ZoomCanvas>> canvases;
    for (const Ref<Object>& item : FindAllByTag("Items")) {
        const Ref<ZoomCanvas> canvas = item->GetAbove<ZoomCanvas>();
        // Several item groups can lie under one canvas; the search keeps it from being told to
        // zoom twice. Groups with no canvas above them are passed over.
        if (canvas && std::find(canvases.begin(), canvases.end(), canvas) == canvases.end()) canvases.push_back(canvas);
    }
    return canvases;
}

void SetScrollFixed(bool fixed) {
    if (const Ref<Object> canvas = Find("LevelCanvas")) canvas->GetBelow<ZoomCanvas>()->fixScroll = fixed;
}

// Unlocking clears fixScroll too, so a scroll fixed by FixScroll before the lock is free again
// after UnlockScreen.
void SetScreenLocked(bool locked) {
    HelpFunctions::PauseGame(locked);
    HelpFunctions::IgnoreClicking(locked);
    HelpFunctions::LockScreen(locked);
    SetScrollFixed(locked);
}

} // namespace

void InitialZoom(const Cue&) {
    // Running zooms end first, so that they do not go on moving a canvas that is being reset.
    GamePlayManager::Instance->StopZooms();
    for (const Ref<ZoomCanvas>& canvas : CanvasesWithItems()) canvas->AdjustZooming();
}

void ZoomOut(const Cue& cue) {
    GamePlayManager::Instance->StopZooms();
    for (const Ref<ZoomCanvas>& canvas : CanvasesWithItems()) canvas->ZoomOut(cue.duration);
}

void ZoomRect(const Cue& cue) {
    const GPAction& action = cue.action;
    GamePlayManager::Instance->StartZoom(nullptr, cue.duration, {action.x, action.y, action.width, action.height});
}

void ZoomToObject(const Cue& cue) {
    // StartZoom takes either an object or a rectangle; here the rectangle stays empty, as the
    // object does in ZoomRect.
    GamePlayManager::Instance->StartZoom(cue.actor, cue.duration, {});
}

void ShakeDisplay(const Cue& cue) {
    if (const Ref<Object> panel = Find("LevelPanel"))
        TweenShake(panel, cue.duration, shakeStrength, shakeVibrations, shakeRandomness);
}

void ScrollToItem(const Cue& cue) {
    if (GameButtonsPanel::Instance) GameButtonsPanel::Instance->ScrollMoveToObj(cue.actor, cue.duration, 0);
}

void LockScreen(const Cue&) {
    SetScreenLocked(true);
}

void UnlockScreen(const Cue&) {
    SetScreenLocked(false);
}

void FixScroll(const Cue&) {
    SetScrollFixed(true);
}

void UnfixScroll(const Cue&) {
    SetScrollFixed(false);
}

} // namespace fennow::actions
