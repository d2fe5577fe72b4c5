/*
 * Carries a story from its first element to whatever follows it. StartAllAnimations sets the
 * elements going and, after a delay, isSkipable opens the way for beats; a set moveNext is polled
 * every frame and becomes a beat through MoveToNextKeypoint. The end is checked right after the
 * start and after each beat, and once every element is done a closing coroutine takes over. It
 * either returns to the running scene and fades the story out, or leaves the pre-menu or load
 * screen for another scene. The playing state is shared with the rest of the game through
 * AppController's prescriptInProgress, so it is changed through SetPlaying alone.
 */
#include "menus/story/LoadSceneAnimationController.h"

#include "core/AdvertState.h"
#include "core/AppController.h"
#include "core/SaveKeys.h"
#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/ModeSwitches.h"
#include "core/helpers/Scenes.h"
#include "core/ui/KeyInputManager.h"
#include "core/ui/layout/BorderResiser.h"
#include "engine/Services.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "gamelogic/keypoints/AnimatedItemController.h"
#include "gamelogic/rules/GamePlayManager.h"
#include "menus/packs/LoadingSceneTransition.h"
#include "menus/story/PremenuManager.h"
#include "menus/story/StoryExits.h"

namespace fennow {
namespace {

constexpr float fadeInSeconds = 0.35f;
// A story that ends in a scene fades away for this long and keeps taking the taps meanwhile: a player who taps once
// more than the story needed must not press whatever of the scene lies under the spot.
constexpr float fadeOutSeconds = 0.5f;

using Items = std::vector<Ref<AnimatedItemController>>;

// Null elements are dropped, but the others must carry an AnimatedItemController, because the
// callers use the result without checking it.
Items ItemsOf(const std::vector<Ref<Object>>& elements) {
    Items items;
    for (const Ref<Object>& element : elements)
        if (element) items.push_back(element->Get<AnimatedItemController>());
    return items;
}

/// One that is hidden never starts, so the story cannot wait for it.
bool IsDone(const Ref<AnimatedItemController>& item) {
    return item->isEnded || item->isHidden || !item->Owner()->IsActive();
}

} // namespace

void LoadSceneAnimationController::Describe(Schema<LoadSceneAnimationController>& schema) {
    schema.Field("activityIndicator", &LoadSceneAnimationController::activityIndicator);
    schema.Field("loadingPanel", &LoadSceneAnimationController::loadingPanel);
    schema.Field("progressBar", &LoadSceneAnimationController::progressBar);
    schema.Field("crossPromoPanel", &LoadSceneAnimationController::crossPromoPanel);
    schema.Field("tapPrompt", &LoadSceneAnimationController::tapPrompt);
    schema.Field("moveNext", &LoadSceneAnimationController::moveNext);
}

// Runs from OnStart and again from StartAllAnimations, since a story can be started before its own
// OnStart. An Instance that is already set stays, and first follows it either way.
void LoadSceneAnimationController::TakeInstance() {
    if (!Instance) Instance = this;
    first = Instance;
}

void LoadSceneAnimationController::OnStart() {
    TakeInstance();
    if (HelpFunctions::IsPreMenu()) OfferStartPanel();
    if (AppController::Instance->showLoadscreen && loadingPanel) loadingPanel->Show();
}

void LoadSceneAnimationController::OfferStartPanel() const {
    // Without a panel, the promo switch or a stored count, the count is set to 1 and nothing
    // opens. A player whose preferences hold no count yet is therefore not met by the panel here.
    if (!crossPromoPanel || !HelpFunctions::GetBoolConfig(RemoteKeys::showPromo) ||
        !Prefs().HasKey(PremenuManager::sessionsKey))
        Prefs().SetInt(PremenuManager::sessionsKey, 1);
    else if (KeyInputManager::Instance->currentActiveDialog != crossPromoPanel)
        KeyInputManager::Instance->ActivateDialog(crossPromoPanel);
}

void LoadSceneAnimationController::OnFrame() {
    if (moveNext) MoveToNextKeypoint();
}

void LoadSceneAnimationController::OnDestroy() {
    SetPlaying(false);
    // The flag is cleared only when this controller began the load, and only as the old scene
    // goes, because LoadSceneAssync reads it in every frame of the load to decide whether to show
    // progress.
    if (loadSceneInProgress && AppController::Instance) AppController::Instance->showLoadscreen = false;
}

void LoadSceneAnimationController::SetPlaying(bool playing) {
    // OnDisable and OnDestroy call this with false even for a controller that never played. Such a
    // call must leave the shared flag alone, or it would report the end of a story that another
    // controller is still playing.
    if ((playing || isPlaying) && AppController::Instance) AppController::Instance->prescriptInProgress = playing;
    isPlaying = playing;
    isSkipable = false;
    if (tapPrompt) tapPrompt->Hide();
}

void LoadSceneAnimationController::StartAllAnimations() {
    TakeInstance();
    // A story that follows close on another must not be hidden by that one's closing.
    StopRoutines();
    // Allows the same controller to play a further story, as a set flag would block every later
    // check for the end.
    isAnimationEnded = false;
    SetPlaying(true);
    // Until now the screen was invisible, with its elements not yet in their places.
    screenFade.Kill();
    screenFade = TweenAlpha(Owner()->Parent(), 1, fadeInSeconds);
    Start(AllowTapsLater());
    // ItemsOf builds a separate list, so an element whose start changes activeElements does not
    // disturb this loop.
    for (const auto& item : ItemsOf(activeElements)) item->StartAnimation();
    CheckForEndOfAllAnimations();
}

Routine LoadSceneAnimationController::AllowTapsLater() {
    co_await NextFrame();
    // A story with nothing to play can be over before this frame comes, hence the second look at
    // isPlaying.
    if (isPlaying) HelpFunctions::IgnoreClicking(true);
    co_await Seconds(secondsBeforeTaps);
    isSkipable = true;
    if (!tapPrompt || !isPlaying) co_return;
    tapPrompt->BringToFront();
    tapPrompt->Show();
}

void LoadSceneAnimationController::MoveToNextKeypoint() {
    if (!isSkipable) return;
    VraUtils::VraDebugOut("We move to next screen");
    // Cleared only beyond the isSkipable check, so a request that comes too early stays set and
    // OnFrame repeats it until it is accepted.
    moveNext = false;
    const Items items = ItemsOf(activeElements);
    // With no timed wait left to release them, the elements would stand at their wait points for ever.
    const bool stalled = std::ranges::all_of(items, [](const auto& item) { return item->waiting || IsDone(item); });
    // With two elements done and the third waiting, the story is stalled and all three are told to
    // stop waiting. If the third were still moving, all three would get an ordinary beat instead.
    for (const auto& item : items) stalled ? item->StopWaiting() : item->NextKeypoint();
    CheckForEndOfAllAnimations();
}

void LoadSceneAnimationController::StopAllWaitings() {
    for (const auto& item : ItemsOf(activeElements)) item->StopWaiting();
}

void LoadSceneAnimationController::CheckForEndOfAllAnimations() {
    // An empty list counts as done, so a story without elements ends at the first check;
    // SetupLoadscreenSceneManager relies on this to get past a load screen. The closing coroutine
    // sets isAnimationEnded, which keeps later checks from closing the story twice.
    if (isAnimationEnded || !std::ranges::all_of(ItemsOf(activeElements), IsDone)) return;
    Start(OpenLevelOrHidePrescriptCoroutine());
    if (progressBar) progressBar->Owner()->Parent()->Show();
}

void LoadSceneAnimationController::UpdateProgressBar(float progress) {
    if (loadingPanel) loadingPanel->Show();
    if (progressBar) progressBar->fill = progress;
}

Routine LoadSceneAnimationController::OpenLevelOrHidePrescriptCoroutine() {
    // Once the next scene is being loaded, another end of story must not begin a second departure.
    if (loadSceneInProgress) co_return;
    VraUtils::VraDebugOut("OpenLevelOrHidePrescriptCoroutine started");
    isAnimationEnded = true;
    SetPlaying(false);
    const bool leavesScene = HelpFunctions::IsPreMenu() || HelpFunctions::IsLoadingScreen();
    if (leavesScene && activityIndicator && !AppController::Instance->showLoadscreen) activityIndicator->Show();
    co_await NextFrame();
    if (!leavesScene) {
        // Comes before the fade, so the level is already running again while the story is still
        // fading from view.
        ReturnToScene();
        // The rules may have started the next story at once.
        if (isPlaying) co_return;
        screenFade = TweenAlpha(Owner()->Parent(), 0, fadeOutSeconds);
        co_await Seconds(fadeOutSeconds);
        Owner()->Parent()->Hide();
    } else if (HelpFunctions::IsPreMenu())
        LeavePreMenu();
    else
        LeaveLoadScreen();
}

void LoadSceneAnimationController::ReturnToScene() {
    if (const auto bars = Get<BorderResiser>()) bars->DeactivateBorders();
    GamePlayManager::Report(Rule::EventType::ET_didScriptFinished, scriptName.empty() ? "_preScript" : scriptName);
    if (HelpFunctions::IsPlayLevel()) {
        LetLevelBegin();
        HelpFunctions::PauseGame(false);
        OfferZoomTutorial();
    }
}

void LoadSceneAnimationController::LeaveLoadScreen() {
    AppController& app = *AppController::Instance;
    // On a route, a level is due until the steps have ended, and even then if lastDialogShown is
    // 1. Without a route, the load screen's own index means that no level is left: in scene 2, a
    // LevelToLoad of 5 goes on to a level, while 2 leads to the menu.
    const bool levelDue = app.hasRoute
                              ? app.CurrentStep() != routeEnded || Prefs().GetInt(SaveKeys::lastDialogShown) == 1
                              : app.LevelToLoad() != HelpFunctions::GetSceneIndex();
    if (levelDue)
        Start(LoadSceneAssync(PastLoadScreen(app.LevelToLoad())));
    else
        LeaveForMenu();
}

Routine LoadSceneAnimationController::LoadSceneAssync(int sceneIndex) {
    loadSceneInProgress = true;
    const std::string name = HelpFunctions::GetSceneName(sceneIndex);
    VraUtils::VraDebugWarning("LoadSceneInProgress: " + name);
    // The request is cleared as it is read, so it yields one advert at most. The load waits for
    // the advert to end only if the show call returns true, and otherwise goes straight on.
    if (std::exchange(AppController::Instance->needShowAdsOnLoadingScreen, false)) {
        const Ref<AdvertState> ads = AppController::Instance->ADsManager();
        const Wait advertEnded = Until([ads] { return !ads->adsInProcess; });
        if (ads->VraShowInterstitialOnLoadingScreen()) co_await advertEnded;
    }
    // The transition takes over the rest of the departure and this routine ends. The menu is
    // excepted and is loaded directly below.
    if (LoadingSceneTransition::Instance && sceneIndex != menuSceneIndex) {
        LoadingSceneTransition::Instance->LoadNextScene();
        co_return;
    }
    const std::shared_ptr<SceneLoad> load = Scenes().Load(name);
    while (!load->IsDone()) {
        if (GameSettings::useLoadingScreen && AppController::Instance->showLoadscreen)
            UpdateProgressBar(load->Progress());
        co_await NextFrame();
    }
    // A load that succeeds takes this routine away with the old scene.
    LeaveForMenu();
}

} // namespace fennow
