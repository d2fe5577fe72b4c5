/*
 * Chooses at the start between opening the promo panel and scheduling the departure. While the
 * panel is up nothing is scheduled, and SetReadyToSkip has to be called to set things moving
 * again. Taps and timeouts both go through Leave, which withdraws if there is a story to play,
 * since the story's end then does the leaving.
 */
#include "menus/story/PremenuManager.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/Counts.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "menus/story/LoadSceneAnimationController.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

bool IsPanelDue(int sessions) {
    if (!HelpFunctions::GetBoolConfig(RemoteKeys::showPromo)) return false;
    try {
        // With a setting of 3, counts of 0 to 2 keep the panel closed and 3 opens it. A setting
        // that cannot be read throws, which counts as not due, so the splash still goes on.
        return sessions >= HelpFunctions::GetIntConfig(RemoteKeys::feature_OpensBetweenStartCrossPromo);
    } catch (const std::exception& failure) {
        VraUtils::VraDebugError(failure.what());
        return false;
    }
}

} // namespace

void PremenuManager::Describe(Schema<PremenuManager>& schema) {
    schema.Field("activityIndicator", &PremenuManager::activityIndicator);
    schema.Field("frontImage", &PremenuManager::frontImage);
    schema.Field("frontBackground", &PremenuManager::frontBackground);
    schema.Field("crossPromoPanel", &PremenuManager::crossPromoPanel);
    schema.Field("story", &PremenuManager::story);
    schema.Handler("StartLoadNextScene", &PremenuManager::StartLoadNextScene);
}

void PremenuManager::OnStart() {
    if (!Instance) Instance = this;
    const int sessions = Prefs().GetInt(sessionsKey);
    if (crossPromoPanel && IsPanelDue(sessions)) {
        // The count starts over as the panel opens, so the next one is due only after the full
        // number of starts.
        Prefs().SetInt(sessionsKey, 0);
        KeyInputManager::Instance->ActivateDialog(crossPromoPanel);
        return;
    }
    Prefs().SetInt(sessionsKey, Stepped(sessions));
    CallLater(secondsBeforeTaps, [this] { readyToSkip = true; });
    Start(Leave(GameSettings::timeBeforeClosePremenu));
}

void PremenuManager::OnQuit() {
    VraUtils::VraDebugOut("***** PremenuManager:OnApplicationQuit");
    // Keeps a departure that is still waiting from loading a scene while the application quits.
    StopRoutines();
}

void PremenuManager::SetReadyToSkip(bool value) {
    readyToSkip = value;
    Start(Leave(GameSettings::timeBeforeClosePremenu));
    // SetupLoadscreenSceneManager builds the story but does not start it while the player's panel
    // is active, so it is started here.
    if (story && story->IsWaitingToStart()) story->StartAllAnimations();
}

void PremenuManager::StartLoadNextScene() {
    if (!readyToSkip) return;
    // Also cuts short both fades of MoveToCenter, which test this flag every frame.
    press = true;
    Start(Leave(0));
}

bool PremenuManager::HasStory() const {
    return story && story->IsWorking() && !story->activeElements.empty();
}

Routine PremenuManager::Leave(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Tested after the delay, so a story that was built in the meantime still holds back the
    // departure.
    if (HasStory()) co_return;
    if (activityIndicator) activityIndicator->Show();
    co_await Seconds(secondsToShowIndicator);
    AppController& app = *AppController::Instance;
    // A last played level below the first location is no level, as for a player who has not played
    // yet, so it is raised to the first one.
    if (app.LastPlayedLevel() < firstLocationSceneIndex) app.SetLastPlayedLevel(firstLocationSceneIndex);
    app.MoveToLevel(PastLoadScreen(app.LastPlayedLevel()));
}

Routine PremenuManager::MoveToCenter() {
    // The picture stays for as long again as it took to appear.
    constexpr float lastAlpha = 2;
    for (float alpha = 1; alpha > 0 && !press;) {
        alpha -= DeltaTime();
        frontBackground->color.a = Clamp01(alpha);
        co_await NextFrame();
    }
    for (float alpha = 0; alpha < lastAlpha && !press;) {
        alpha += DeltaTime();
        // The counter runs to 2 but the opacity stops at 1: at 0.5 the picture is half visible,
        // and from 1 to 2 it simply stays.
        frontImage->color.a = Clamp01(alpha);
        co_await NextFrame();
    }
}

} // namespace fennow
