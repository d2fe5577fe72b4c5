/*
 * Builds the table of remote values that applies before anything has been fetched. TAGsManager
 * calls it once at creation and lays the values stored by earlier runs over it. The keys listed
 * here also decide which fetched values are stored for the next run, so a key without an entry has
 * neither a fallback nor a stored copy.
 */
#include "core/config/RemoteDefaults.h"

#include "core/GameSettings.h"
#include "core/config/RemoteKeys.h"
#include "engine/assets/Numbers.h"

#include <fmt/ranges.h>

namespace fennow {
namespace {

// Gives the package ids of the catalogue, in its order and without this game. Each id is followed
// by a comma, the last one too, so the text starts
// "com.tollimar.saltmarrowlight,com.tollimar.amberlinexpress," and splitting it at commas leaves
// an empty piece at the end.
std::string OtherGameIds() {
    std::string ids;
    for (const Deployment::SiblingGame& game : Deployment::siblingGames)
        if (game.packageId != GameSettings::currentGameBundleID) ids.append(game.packageId).append(",");
    return ids;
}

} // namespace

std::map<std::string, std::string, std::less<>> BuiltInRemoteDefaults() {
    using Key = RemoteKeys;
    // Every value is text, whatever its reader makes of it: fmt::to_string turns 50 into "50" and
    // a bool into "true" or "false", while openAllScenes uses "NO". The device ids are joined with
    // commas between them only, unlike the list from OtherGameIds. If a key were listed twice, the
    // map would keep the first entry and drop the second without a message.
    return {
        {Key::feature_ScenesBetweenADs, "1"},
        {Key::feature_SecondsBetweenADs, "0"},
        {Key::feature_TimeBetwenAds, "0"},
        {Key::useTestAds, "false"},
        {Key::feature_ADsTestDeviceIDs, fmt::format("{}", fmt::join(Deployment::testDeviceIds, ","))},
        {Key::feature_HintTimeout, "30"},
        {Key::feature_OpensBetweenStartCrossPromo, "0"},
        {Key::feature_ScenesBetweenRateDialog, "7"},
        {Key::sceneToReviewPrompt, "6"},
        {Key::activeCrossPromoAfter, "5"},
        {Key::feature_ScenesWithRateDialog, "7,15"},
        {Key::openAllScenes, "NO"},
        {Key::feature_ScenesWithPhotoHintDialog, "10"},
        {Key::feature_ScenesWithHintDialog, "4"},
        {Key::feature_EnergyForTimeFrequency, "0.5"},
        {Key::feature_EnergyForTimeMultiplier, "20"},
        {Key::feature_EnergyForRewardMultiplier, "50"},
        {Key::adjustMaxItemsToFind, "1:6,2:7,3:8,4:10,5:11,6:12,8:14,10:16,14:18,16:20"},
        {Key::adjustMaxItemsToFind_Differences, "1:6,4:7,8:8"},
        {Key::adjustMaxItemsToFind_Silhouettes, "1:5,2:6,3:7,6:8,8:10,10:12"},
        {Key::adjustMaxItemsToFind_Night, "1:5,2:6,3:7,4:9,5:11,6:13,7:14"},
        {Key::adjustInactiveLimit, "1:5,2:10,3:15,6:25,9:50"},
        {Key::adjustInactiveLimit_Differences, "1:10,2:20,3:30"},
        {Key::starsDifficulty, engine::FormatFloat(GameSettings::starsDifficulty)},
        {Key::varRequiredPreviousStars, "1:1,6:2,12:3"},
        {Key::daysBetweenPushes, "1,2,5,10,15,20,28,35,49,63,77"},
        {Key::adsLimitRam, "1792"},
        {Key::admobInitDelay, "0"},
        {Key::showAdmobConsent, "true"},
        {Key::counterToSkipBeforeLandscapeAds, "0"},
        {Key::galleryGamesURL, GameSettings::galleryGamesURL},
        {Key::openModePrice, fmt::to_string(GameSettings::openModePrice)},
        {Key::rewarded_Coins, fmt::to_string(GameSettings::rewarded_Coins)},
        {Key::rewarded_Coins_DailyLimit, fmt::to_string(GameSettings::rewarded_Coins_DailyLimit)},
        {Key::energyFlatPrice, fmt::to_string(GameSettings::energyFlatPrice)},
        {Key::rewarded_Energy, fmt::to_string(GameSettings::rewarded_Energy)},
        {Key::rewarded_Energy_DailyLimit, fmt::to_string(GameSettings::rewarded_Energy_DailyLimit)},
        {Key::showPromo, fmt::to_string(GameSettings::showCrossPromo)},
        {Key::skipMapOnLaunch, fmt::to_string(GameSettings::skipMapOnLaunch)},
        {Key::showFinalScript, fmt::to_string(GameSettings::showFinalScript)},
        {Key::showFinalCrossPromo, fmt::to_string(GameSettings::showFinalCrossPromo)},
        {Key::showBanner, GameSettings::showBanner},
        {Key::promo_galleryGamesInfo, ""},
        {Key::promo_galleryGameID, OtherGameIds()},
        {Key::dimmingByVisibility, "false"},
    };
}

} // namespace fennow
