// The members of AppController that ask the player for a rating.
#include "core/AppController.h"

#include "core/VraUtils.h"
#include "core/config/RemoteKeys.h"
#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "core/helpers/Shortcuts.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/StoreReview.h"
#include "services/RatePanelManager.h"

namespace fennow {
namespace {

std::string AskedHereKey() {
    // Uses the index counted from 0, while the configured numbers in IsRatingDueHere count from 1.
    // At index 2 the number to match is "3" and the key is "showRateOnLevel2".
    return "showRateOnLevel" + std::to_string(HelpFunctions::GetLocationIndex());
}

bool IsRatingDueHere() {
    const auto numbers = Split(HelpFunctions::GetStringConfig(RemoteKeys::feature_ScenesWithRateDialog), ',');
    const std::string here = std::to_string(HelpFunctions::GetLocationIndex() + 1);
    // Due only if the location is listed and no in-app review has been recorded for it.
    return std::ranges::count(numbers, here) > 0 && !Prefs().HasKey(AskedHereKey());
}

} // namespace

void AppController::CheckRateDialog() {
    VraUtils::VraDebugWarning("AppCtrl: CheckRateDialog");
    if (PlayerRatedGame() == 0 && IsRatingDueHere()) {
        // The in-app review replaces the game's own dialog; the two are never opened together.
        if (GameSettings::useInAppReview) {
            Start(ShowInAppReview());
            return;
        }
        VraUtils::VraDebugWarning("AppCtrl: CheckRateDialog - Open");
        Ref<Object> dialog = Find("RateDialog");
        // A dialog already in the scene is used again, and one is made only if there is none.
        if (!dialog) dialog = MakeDialog(rateDialogPrefab, "RateDialog");
        dialog->Get<RatePanelManager>()->OpenRateDialog();
    }
    VraUtils::VraDebugWarning("AppCtrl: CheckRateDialog - return");
}

Routine AppController::ShowInAppReview() {
    VraUtils::VraDebugOut("AppCtrl: Show App Review");
    // The player may be in another location by the time that the store is done.
    const std::string askedKey = AskedHereKey();
    const Pending<ReviewFlow> flow = reviewManager->RequestFlow();
    co_await Answered(flow);
    if (!flow->Result().Ok()) {
        // A desktop has no store, and that is nobody's fault.
        const auto log = flow->Result().error == noStoreError ? VraUtils::VraDebugWarning : VraUtils::VraDebugError;
        log("Error getting review flow: " + flow->Result().error);
        // Nothing is stored when the flow cannot be had, so this location may ask again.
        co_return;
    }

    const Pending<Outcome> launch = reviewManager->LaunchFlow(flow->Result());
    co_await Answered(launch);
    // Stored whatever the launch result, so even a failed launch counts as having asked here.
    Prefs().SetString(askedKey, "true");
    if (!launch->Result().Ok()) VraUtils::VraDebugError("Error launching review flow: " + launch->Result().error);
}

} // namespace fennow
