/*
 * Builds the store address that fits the platform AppController reports, and hands addresses to
 * the system's opener. GetRateURL can return an empty string, which OpenStoreLink accepts and
 * reports as a failure.
 */
#include "core/helpers/StoreLinks.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "engine/Services.h"
#include "engine/platform/AddressOpener.h"

namespace fennow::HelpFunctions {

std::string StorePage(const std::string& packageId, const std::string& googlePlayOptions) {
    using enum GameSettings::AndroidSubPlatform;
    switch (AppController::Instance->subPlatform) {
    // Only this address carries the options; they are appended as they are, so they must bring
    // their own separator.
    case GooglePlay: return "https://play.google.com/store/apps/details?id=" + packageId + googlePlayOptions;
    case SamsungGalaxyApps: return "samsungapps://ProductDetail/" + packageId;
    case Amazon:
    case AmazonUnderground: return "amzn://apps/android?p=" + packageId;
    }
    return "";
}

std::string GetRateURL() {
    return StorePage(GameSettings::currentGameBundleID, "");
}

bool OpenStoreLink(const std::string& link) {
    VraUtils::VraDebugOut(link.empty() ? "ERROR:: no url to open" : "Open rate url: " + link);
    // The opener is not called for an empty link.
    return !link.empty() && Outside().opener->Open(link);
}

} // namespace fennow::HelpFunctions
