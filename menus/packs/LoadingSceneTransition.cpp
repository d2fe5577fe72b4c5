/*
 * Drives loading as a state machine: SetLoadingSceneState records a state and starts the bundle or
 * asset work that belongs to it. That work runs in routines whose handles are kept, so that
 * OnFrame can notice one ended by an exception and recover, and OnFocus can pause and resume them.
 * A consent dialog accompanies the loading, and dismissing it gives up the scene.
 */
#include "menus/packs/LoadingSceneTransition.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "core/ui/KeyInputManager.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/scene/Schema.h"
#include "menus/packs/ConfirmDownloadAssetBundlesManager.h"

namespace fennow {
namespace {

using namespace VraUtils;

constexpr const char* consentKey = "downloadOnDemandAssetPackage";
constexpr float startDelay = 0.2f;

std::string FolderOf(AppController& app, const std::string& location) {
    const auto record = app.GetLevelParameters(location);
    return record ? record->FolderName : "";
}

/// The folder whose pack is likely to be needed first. Without a route the guess is one scene beyond the next
/// location, and the second location stands in when there is no guess at all.
std::string FirstFolder(AppController& app) {
    std::string folder;
    try {
        const std::string location =
            app.hasRoute ? app.GetLocationOnRoute(false) : app.GetLevelNameByIndex(app.GetNextLocation() - 1);
        if (!location.empty()) folder = FolderOf(app, location);
    } catch (const std::exception&) {
        // A half-read route or map only costs the guess.
    }
    // An empty location, a missing record and an exception all arrive here as an empty folder.
    // This fallback runs outside the try block, so its own exceptions reach the caller.
    return folder.empty() ? FolderOf(app, app.GetLevelNameByIndex(1)) : folder;
}

/// Reports and forgets a routine that an exception has ended.
bool TakeFailure(RoutineHandle& routine, const std::string& prefix) {
    const std::optional<std::string> error = routine.Error();
    if (!error) return false;
    VraDebugError(prefix + *error);
    // With the old handle left in place, OnFrame would report the same error and act on it again
    // in the next frame.
    routine = {};
    return true;
}

// Only a running routine is paused and only a paused one resumed; otherwise nothing is done or
// logged.
void PauseOrResume(const RoutineHandle& routine, const std::string& name, bool pause) {
    if (pause ? !routine.IsRunning() : !routine.IsPaused()) return;
    VraDebugWarning((pause ? "Pause " : "Resume ") + name);
    pause ? routine.Pause() : routine.Resume();
}

// Takes its strings by value because the routine outlives the call that started it.
Routine AlertLater(std::string title, std::string info) {
    const Wait settled = Until([] { return !AppController::Instance->loadSceneInProgress; });
    co_await settled;
    AppController::Instance->DisplayDialog(title, info);
}

} // namespace

void LoadingSceneTransition::Describe(Schema<LoadingSceneTransition>& schema) {
    schema.Field("gameAssetManager", &LoadingSceneTransition::gameAssetManager);
    schema.Field("confirmDownloadAssetBundlesDialogPrefab",
                 &LoadingSceneTransition::confirmDownloadAssetBundlesDialogPrefab);
}

void LoadingSceneTransition::OnCreate() {
    // A second instance must go before the assignment below, or it would replace the one in use.
    if (Instance || !GameSettings::useAssetBundles) return Remove();
    Instance = this;
    if (!gameAssetManager) gameAssetManager = Get<GameAssetManager>();
    // Consent given in an earlier session still holds; any stored text other than "true" counts as
    // none.
    downloadOnDemandAssetPackage = Prefs().GetString(consentKey) == "true";
    haveOnDemandAssetPackage = !gameAssetManager->ondemandAssetPackNameList.empty();
}

Routine LoadingSceneTransition::BeginLoading() {
    co_await Seconds(startDelay);
    // Must be set before the state changes, because entering LOADING_ASSETBUNDLES queues bundles
    // by this folder.
    firstSceneFolderToLoad = FirstFolder(*AppController::Instance);
    assetQueue = {};
    SetLoadingSceneState(LOADING_ASSETBUNDLES);
}

void LoadingSceneTransition::SetLoadingSceneState(LoadingSceneState state) {
    // Setting the current state again starts nothing, so work is repeated only by way of another
    // state or by calling its start method directly.
    if (state == loadingSceneState) return;
    // Stored before the work starts, since that work can itself move on to LOADING_COMPLETE and
    // must not be overwritten.
    loadingSceneState = state;
    switch (state) {
    case LOADING_STARTUP: break;
    case LOADING_ASSETBUNDLES:
        VraDebugWarning("Loading AssetBundles");
        StartLoadingAssetBundlesFromAssetPacks();
        break;
    case LOADING_ASSETS:
        VraDebugWarning("Loading assets");
        StartLoadingAssets();
        break;
    case LOADING_COMPLETE: VraDebugWarning("Loading complete"); break;
    case LOADING_ERROR: VraDebugWarning("Error loading assets"); break;
    }
}

void LoadingSceneTransition::OnFrame() {
    // No value means that no dialog is expected. A value whose object is gone or inactive means
    // that it was dismissed.
    const bool dialogDismissed =
        confirmDialogInstance && !(*confirmDialogInstance && (*confirmDialogInstance)->IsActive());
    if (TakeFailure(sceneRoutine, "LSA Err:") || TakeFailure(sceneStep, "LSA Err:") || dialogDismissed)
        StopLoadingScene();
    // The scene can still read its assets from the bundle as it needs them.
    if (TakeFailure(assetRoutine, "LA Err:")) SetLoadingSceneState(LOADING_COMPLETE);
    // The exception skipped the end of the routine, where the flag is cleared. Left set, it would
    // make the retry return at once. The retry calls the start method itself, because the state
    // may still be LOADING_ASSETBUNDLES and setting it again would do nothing.
    if (TakeFailure(bundleRoutine, "LAB Err:")) {
        loadingAssetBundlesInProgress = false;
        CallLater(bundleRetrySeconds, &LoadingSceneTransition::StartLoadingAssetBundlesFromAssetPacks);
    }
    // No other step waits for this routine, so reporting the failure is enough.
    TakeFailure(downloadSizeRoutine, "Err:");
}

// Losing focus pauses the routines and regaining it resumes them.
void LoadingSceneTransition::OnFocus(bool focused) {
    VraDebugWarning("AppFocus " + BoolText(focused));
    PauseCoroutines(!focused);
}

void LoadingSceneTransition::PauseCoroutines(bool pause) {
    PauseOrResume(sceneRoutine, "LoadSceneAssync", pause);
    pause ? sceneStep.Pause() : sceneStep.Resume();
    PauseOrResume(assetRoutine, "LoadAssetsFromQueue", pause);
    PauseOrResume(bundleRoutine, "LoadAssetBundlesFromAssetPacks", pause);
    PauseOrResume(downloadSizeRoutine, "GetAssetBundleSizes", pause);
}

void LoadingSceneTransition::ShowDialog() {
    // The middle test asks whether a dialog is recorded, not whether it is visible, so a dismissed
    // one still blocks a new one until the record is cleared.
    if (!confirmDownloadAssetBundlesDialogPrefab || confirmDialogInstance || !Find("DialogCanvas")) return;
    if (const Ref<Object> indicator = Find("ActivityIndicator")) indicator->Hide();
    const Ref<Object> dialog = MakeDialog(confirmDownloadAssetBundlesDialogPrefab, "ConfirmDownloadAssetBundlesDialog");
    // Without a need for consent the dialog opens on the wait panel.
    dialog->Get<ConfirmDownloadAssetBundlesManager>()->AskForConsent(NeedsConsent());
    confirmDialogInstance = dialog;
    KeyInputManager::Instance->ActivateDialog(dialog);
}

void LoadingSceneTransition::CloseDialog() {
    // The record is cleared before the dialog closes, so that OnFrame does not take this for a
    // dismissal by the player and stop the scene.
    const Ref<Object> dialog = std::exchange(confirmDialogInstance, std::nullopt).value_or(nullptr);
    if (dialog && dialog->IsActive()) dialog->Get<ConfirmDownloadAssetBundlesManager>()->CloseDialogButton();
}

// The field counts from the next time QueueBundles runs, since a run already under way keeps its
// list of names; the preference carries the answer into later sessions.
void LoadingSceneTransition::GiveConsent() {
    downloadOnDemandAssetPackage = true;
    Prefs().SetString(consentKey, "true");
}

// The handle is not kept, so PauseCoroutines does not reach this routine and OnFrame does not
// check it for errors.
void LoadingSceneTransition::AlertAfterSceneChange(std::string title, std::string info) {
    Start(AlertLater(std::move(title), std::move(info)));
}

} // namespace fennow
