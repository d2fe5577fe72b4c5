/*
 * Names each remote value once, so that the defaults, the fetch and the readers use the same text.
 * That text is at once the key on the server, the key in TAGsManager's defaults and the key in the
 * preferences. Changing it therefore cuts the game off from values already published or stored
 * under the old text, while renaming only the C++ constant changes nothing at run time.
 */
#pragma once

namespace fennow {

/// The keys of the remote configuration, reached as `TAGsManager::showPromo` and so on.
struct RemoteKeys {
    static constexpr const char* feature_ScenesBetweenADs = "feature_ScenesBetweenADs";
    static constexpr const char* feature_SecondsBetweenADs = "feature_SecondsBetweenADs";
    // The constant and its text are spelled differently; the server has to use the text.
    static constexpr const char* feature_TimeBetwenAds = "feature_TimeBetweenAds";
    static constexpr const char* useTestAds = "useTestAds";
    // The text lacks the feature_ prefix of the constant, as does the next one. The value is one
    // string of ids separated by commas.
    static constexpr const char* feature_ADsTestDeviceIDs = "ADsTestDeviceIDs";
    static constexpr const char* feature_HintTimeout = "HintTimeout";
    static constexpr const char* feature_OpensBetweenStartCrossPromo = "feature_OpensBetweenStartCrossPromo";
    static constexpr const char* feature_ScenesBetweenRateDialog = "feature_ScenesBetweenRateDialog";
    static constexpr const char* sceneToReviewPrompt = "sceneToReviewPrompt";
    static constexpr const char* activeCrossPromoAfter = "activeCrossPromoAfter";
    static constexpr const char* feature_ScenesWithRateDialog = "feature_ScenesWithRateDialog";
    // Its default is "NO", not "false" as for useTestAds.
    static constexpr const char* openAllScenes = "openAllScenes";
    static constexpr const char* feature_ScenesWithPhotoHintDialog = "feature_ScenesWithPhotoHintDialog";
    static constexpr const char* feature_ScenesWithHintDialog = "feature_ScenesWithHintDialog";
    static constexpr const char* feature_EnergyForTimeFrequency = "feature_EnergyForTimeFrequency";
    static constexpr const char* feature_EnergyForTimeMultiplier = "feature_EnergyForTimeMultiplier";
    static constexpr const char* feature_EnergyForRewardMultiplier = "feature_EnergyForRewardMultiplier";
    // The defaults of this key and of the other adjust keys are lists of number pairs, such as
    // "1:6,2:7", with a colon inside a pair and a comma between pairs.
    static constexpr const char* adjustMaxItemsToFind = "adjustMaxItemsToFind";
    static constexpr const char* adjustMaxItemsToFind_Differences = "adjustMaxItemsToFind_Differences";
    static constexpr const char* adjustMaxItemsToFind_Silhouettes = "adjustMaxItemsToFind_Silhouettes";
    static constexpr const char* adjustMaxItemsToFind_Night = "adjustMaxItemsToFind_Night";
    static constexpr const char* adjustInactiveLimit = "adjustInactiveLimit";
    static constexpr const char* adjustInactiveLimit_Differences = "adjustInactiveLimit_Differences";
    static constexpr const char* starsDifficulty = "starsDifficulty";
    static constexpr const char* varRequiredPreviousStars = "varRequiredPreviousStars";
    static constexpr const char* daysBetweenPushes = "daysBetweenPushes";
    static constexpr const char* adsLimitRam = "adsLimitRam";
    static constexpr const char* admobInitDelay = "admobInitDelay";
    static constexpr const char* showAdmobConsent = "showAdmobConsent";
    static constexpr const char* counterToSkipBeforeLandscapeAds = "counterToSkipBeforeLandscapeAds";
    static constexpr const char* galleryGamesURL = "galleryGamesURL";
    // The text starts with a capital letter, unlike the constant; EnergyFlatPrice below does the
    // same.
    static constexpr const char* openModePrice = "OpenModePrice";
    static constexpr const char* rewarded_Coins = "rewarded_Coins";
    static constexpr const char* rewarded_Coins_DailyLimit = "rewarded_Coins_DailyLimit";
    static constexpr const char* energyFlatPrice = "EnergyFlatPrice";
    static constexpr const char* rewarded_Energy = "rewarded_Energy";
    static constexpr const char* rewarded_Energy_DailyLimit = "rewarded_Energy_DailyLimit";
    static constexpr const char* showPromo = "showPromo";
    static constexpr const char* skipMapOnLaunch = "skipMapOnLaunch";
    static constexpr const char* showFinalScript = "showFinalScript";
    static constexpr const char* showFinalCrossPromo = "showFinalCrossPromo";
    static constexpr const char* showBanner = "showBanner";
    // Holds a JSON object whose "Items" array lists games in the form that
    // CrossPromoGame::FromJson reads. TAGsManager turns it into galleryGamesInfo when the fetch
    // ends.
    static constexpr const char* promo_galleryGamesInfo = "promo_galleryGamesInfo";
    static constexpr const char* promo_galleryGameID = "promo_galleryGameID";
    static constexpr const char* dimmingByVisibility = "dimmingByVisibility";
    // Has no built-in default, so TAGsManager::getTAGsValue gives nothing for it until a value has
    // been fetched, and SaveRemoteSettings does not store it.
    static constexpr const char* openLocationPoints = "openLocationPoints";
};

} // namespace fennow
