/*
 * Holds the numbers, feature switches and shared enumerations that the game is built with. Several
 * of them, such as openModePrice and showCrossPromo, are only starting values:
 * BuiltInRemoteDefaults turns them into text, and a stored or fetched remote value then takes
 * their place in TAGsManager. The using lines bring the publisher's values from Deployment under
 * this namespace. Each enumeration at the end has an EnumNames overload that lists its names in
 * the order of its values, and EnumName in core/GameType.h uses the value as an index into that
 * list.
 */
#pragma once

#include "core/Deployment.h"
#include "core/GameType.h"

// What is fixed when the game is built, and the enumerations that all of it shares.
namespace fennow::GameSettings {

using Deployment::currentGameBundleID;
using Deployment::currentGamePrefix;
using Deployment::galleryGamesURL;
using Deployment::googlePlayAdUnitBannerId;
using Deployment::googlePlayAdUnitHighestId;
using Deployment::googlePlayAdUnitHighId;
using Deployment::googlePlayAdUnitLowId;
using Deployment::googlePlayAdUnitRewardedId;
using Deployment::oneSignalID;
using Deployment::testAdUnitBanner;
using Deployment::testAdUnitInterstitial;
using Deployment::testAdUnitRewarded;

// Feature switches. The game never writes them; they are variables so that tests can try the other side.
inline bool showPanoramaScrollTutorial = false;
// Being inline, each switch is one object for the whole program, so a test that changes it here
// changes it for every reader.
inline bool showNewEnergyDialog = true;
inline bool showPrescriptOnScene = true;
inline bool showPrescriptBeforeScene = false;
// Becomes the default of the remote key showPromo, whose name differs. The copy is made when
// BuiltInRemoteDefaults runs, so a later change here does not reach TAGsManager.
inline bool showCrossPromo = true;
inline bool showFinalCrossPromo = true;
inline bool showFinalScript = true;
inline bool showBlackScreen = true;
inline bool showAdsOnLoadingScreen = false;
inline bool alwaysShowMenu = false;
inline bool useAssetBundles = false;
// Like showCrossPromo, showFinalCrossPromo and showFinalScript, this is copied into the remote
// defaults, where a fetched value can override it.
inline bool skipMapOnLaunch = false;
inline bool useLoadingScreen = false;
inline bool useNewStarsLogic = true;
inline bool haveModes = true;
inline bool payEnergyForFirstLocation = false;
inline bool useInAppReview = true;

// The scenes in which tutorials run, by index. The pre-menu, 0, has no level interface and so means "never".
inline int firstTutorialLevel = 2;
inline int secondTutorialLevel = 0;
inline int hintTutorialLevel = 2;
inline int drawerTutorialLevel = 0;
inline constexpr float timeBeforeShowHintTutorial = 5;
inline constexpr float timeBeforeShowPhotoHintTutorial = 5;

// Timing, in seconds, and layout.
inline constexpr int targetFrameRate = 45;
inline constexpr float animationTimePerFrame = 0.015f;
inline constexpr float timeBeforeRemoveText = 1.7f;
// A fraction, not a percentage: 0.75 and the 0.25 below are the middles of the two halves of a
// unit length.
inline constexpr float centerOfFirstStringInPerncent = 0.75f;
inline constexpr float centerOfSecondStringInPerncent = 0.25f;
inline constexpr float wordsMinHorizontalSpacingMultiplier = 0.75f;
inline constexpr float imageMinHorizontalSpacingMultiplier = 0.7f;
inline constexpr float hintCooldown = 3;
inline constexpr float puzzleRotationAngleSpeed = 5;
inline constexpr float timeBeforeClosePremenu = 20;
inline constexpr float startMapScale = 1.35f;
inline constexpr float mobileMapScaleMultiplier = 1.2f;
inline constexpr float startMusicVolume = 0.5f;
inline constexpr float startSoundVolume = 0.5f;

// Play.
inline constexpr int maxActiveItemsToDraw = 30;
inline constexpr int nonplayScenesCount = 3;
inline constexpr float starsMax = 5;
inline constexpr float roundToMax = 12;
inline constexpr float scoreStarsMultiplier = 0.8f;
// Four of the six GameType values; Pair and DarkMode are left out, though they still have names
// and so can still form preference keys.
inline constexpr std::array availableTypes = {GameType::FindObject, GameType::FindObjectByImage, GameType::Difference,
                                              GameType::Puzzle};

// Defaults of remote values.
inline constexpr float starsDifficulty = 1;
inline constexpr int openModePrice = 50;
inline constexpr int energyFlatPrice = 15;
inline constexpr int rewarded_Coins = 20;
inline constexpr int rewarded_Coins_DailyLimit = 3;
inline constexpr int rewarded_Energy = 40;
inline constexpr int rewarded_Energy_DailyLimit = 5;
// Text rather than a bool, because it goes into the map of remote defaults without conversion.
inline constexpr const char* showBanner = "true";

// The order matters in these enumerations: a new value has to go into the same place in its
// EnumNames list, or the names after it shift by one.
enum class LevelType { Find, Puzzle, Difference, FindPair, Other };
enum class ItemType { passive, active, latent };
enum class DialogType { FastHint, PreviewHint, Skip, Energy, Coins, DoubleBonus };
/// Null: not read from the preferences yet.
enum class UISize { Small, Medium, Big, Null };
enum class SupportedLanguages {
    russian,
    english,
    ukrainian,
    german,
    spanish,
    italian,
    french,
    tchinese,
    schinese,
    korean,
    japanese,
    portuguese,
    czech,
    dutch,
    polish,
    hungarian,
    romanian,
    danish
};
// Puzzle is 3 here but 1 in LevelType. The enumerations are scoped, so the two cannot be mixed
// without a cast.
enum class AwardType { Artefact, Energy, PreviewHints, Puzzle };
enum class LootboxRarity { Gold, Silver, Bronze };
enum class AndroidSubPlatform { GooglePlay, Amazon, AmazonUnderground, SamsungGalaxyApps };

// The argument only selects the overload. EnumName(LevelType::Difference) casts the value to 2 and
// takes element 2, "Difference". EnumName finds these overloads through the namespace of the
// enumeration, so they have to stay in the same namespace as their types.
constexpr std::array<std::string_view, 5> EnumNames(LevelType) {
    return {"Find", "Puzzle", "Difference", "FindPair", "Other"};
}
constexpr std::array<std::string_view, 3> EnumNames(ItemType) {
    return {"passive", "active", "latent"};
}
constexpr std::array<std::string_view, 6> EnumNames(DialogType) {
    return {"FastHint", "PreviewHint", "Skip", "Energy", "Coins", "DoubleBonus"};
}
constexpr std::array<std::string_view, 4> EnumNames(UISize) {
    return {"Small", "Medium", "Big", "Null"};
}
// The size is written by hand. With a new language but the old size, EnumName throws
// std::out_of_range for the last one; with a larger size and no new text, that name is silently
// empty. As an example of the order, tchinese is 7 and schinese 8.
constexpr std::array<std::string_view, 18> EnumNames(SupportedLanguages) {
    return {"russian", "english",  "ukrainian",  "german", "spanish", "italian", "french",    "tchinese", "schinese",
            "korean",  "japanese", "portuguese", "czech",  "dutch",   "polish",  "hungarian", "romanian", "danish"};
}
constexpr std::array<std::string_view, 4> EnumNames(AwardType) {
    return {"Artefact", "Energy", "PreviewHints", "Puzzle"};
}
constexpr std::array<std::string_view, 3> EnumNames(LootboxRarity) {
    return {"Gold", "Silver", "Bronze"};
}
constexpr std::array<std::string_view, 4> EnumNames(AndroidSubPlatform) {
    return {"GooglePlay", "Amazon", "AmazonUnderground", "SamsungGalaxyApps"};
}

} // namespace fennow::GameSettings
