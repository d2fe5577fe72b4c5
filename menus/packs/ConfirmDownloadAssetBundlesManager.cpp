/*
 * Turns the dialog's buttons into calls on LoadingSceneTransition, which creates the dialog and
 * picks the first panel through AskForConsent. Agreeing swaps the question for the wait, while
 * declining or cancelling stops the scene from loading.
 */
#include "menus/packs/ConfirmDownloadAssetBundlesManager.h"

#include "core/ui/AudioManager.h"
#include "core/ui/KeyInputManager.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"
#include "menus/packs/LoadingSceneTransition.h"

#include <fmt/format.h>

namespace fennow {
namespace {

// Rounds by way of whole tenths: 12.34 becomes 123 and then 12.3.
std::string ToOneDecimal(float value) {
    return FormatFloat(static_cast<float>(RoundToInt(value * 10)) / 10);
}

} // namespace

void ConfirmDownloadAssetBundlesManager::Describe(Schema<ConfirmDownloadAssetBundlesManager>& schema) {
    using Self = ConfirmDownloadAssetBundlesManager;
    schema.Field("consentPanel", &Self::consentPanel);
    schema.Field("waitPanel", &Self::waitPanel);
    schema.Field("downloadProgressText", &Self::downloadProgressText);
    schema.Handler("GiveCosentForDownloading", &Self::GiveCosentForDownloading);
    schema.Handler("DeclineDownloading", &Self::DeclineDownloading);
    schema.Handler("CancelButton", &Self::CancelButton);
    schema.Handler("CloseDialogButton", &Self::CloseDialogButton);
}

void ConfirmDownloadAssetBundlesManager::AskForConsent(bool ask) const {
    consentPanel->SetShown(ask);
    waitPanel->SetShown(!ask);
}

void ConfirmDownloadAssetBundlesManager::GiveCosentForDownloading() {
    PlayClick();
    AskForConsent(false);
    LoadingSceneTransition::Instance->GiveConsent();
}

// The loading is stopped first; the message then waits until AppController no longer reports a
// scene change in progress.
void ConfirmDownloadAssetBundlesManager::DeclineDownloading() {
    CancelButton();
    LoadingSceneTransition::Instance->AlertAfterSceneChange("", "You can download and continue in any time");
}

void ConfirmDownloadAssetBundlesManager::CancelButton() {
    PlayClick();
    LoadingSceneTransition::Instance->StopLoadingScene();
}

// Once the dialog is inactive, LoadingSceneTransition::OnFrame stops the scene, unless CloseDialog
// has already dropped its reference.
void ConfirmDownloadAssetBundlesManager::CloseDialogButton() {
    KeyInputManager::Instance->DeactivateDialog(Owner(), true);
}

// The full size must not be zero, since the percentage divides by it. For 12.5 of 50.5 in bundle 2
// of 3 the text is "12.5/50.5 Mb(25%) (2 of 3)".
void ConfirmDownloadAssetBundlesManager::SetProgress(float downloaded, float full, int bundleNumber, int bundleCount) {
    downloadProgressText->text = fmt::format("{}/{} Mb({}%) ({} of {})", ToOneDecimal(downloaded), ToOneDecimal(full),
                                             RoundToInt(downloaded / full * 100), bundleNumber, bundleCount);
}

} // namespace fennow
