#pragma once

#include "core/Prelude.h"

namespace fennow {

/// The dialog that asks before on-demand packs are downloaded, and lets the player give up waiting for one.
class ConfirmDownloadAssetBundlesManager final : public Component {
public:
    static void Describe(Schema<ConfirmDownloadAssetBundlesManager>& schema);

    void GiveCosentForDownloading();
    void DeclineDownloading();
    void CancelButton();
    void CloseDialogButton();
    /// For a delivery service that reports sizes, which are in megabytes.
    void SetProgress(float downloaded, float full, int bundleNumber, int bundleCount);

    /// Shows the question, or else the wait.
    void AskForConsent(bool ask) const;

private:
    Ref<Object> consentPanel;
    Ref<Object> waitPanel;
    Ref<Text> downloadProgressText;
};

} // namespace fennow
