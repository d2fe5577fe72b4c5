#pragma once

#include <array>
#include <string_view>

// Everything that a publisher fills in before a release: addresses, service ids and the maker's other games.
namespace fennow::Deployment {

/// Where the remote configuration, one JSON object, is fetched from. Without an address the game runs on its defaults.
inline constexpr const char* remoteConfigAddress = "";
/// This environment variable, when set, gives that address instead.
inline constexpr const char* remoteConfigVariable = "FENNOW_REMOTE_CONFIG";
inline constexpr const char* remoteConfigEnvironment = "production";

inline constexpr const char* galleryGamesURL = "https://files.tollimar.example/promo/Gallery-Android.json";

inline constexpr const char* currentGamePrefix = "QV";
inline constexpr const char* currentGameBundleID = "com.tollimar.fennowdrays.vostrelmankavider";

/// The maker's pages, which the menu links to.
inline constexpr const char* socialPageURL = "https://social.example/tollimar";
inline constexpr const char* privacyPolicyURL = "https://www.tollimar.example/privacy";
inline constexpr const char* googlePlayMakerURL = "https://play.google.com/store/apps/developer?id=Tollimar";
inline constexpr const char* amazonMakerURL = "amzn://apps/android?s=Tollimar";
inline constexpr const char* samsungMakerURL = "samsungapps://SellerDetail/tollimar";

/// The push service's application id.
inline constexpr const char* oneSignalID = "5e17c0a3-6d4f-4b21-9f80-27ab3c6e1d95";

inline constexpr const char* googlePlayAdUnitRewardedId = "publisher-7163048219930746/8812075364";
inline constexpr const char* googlePlayAdUnitBannerId = "publisher-7163048219930746/2967013458";
inline constexpr const char* googlePlayAdUnitLowId = "publisher-7163048219930746/6039728145";
inline constexpr const char* googlePlayAdUnitHighId = "publisher-7163048219930746/9402186753";
inline constexpr const char* googlePlayAdUnitHighestId = "";
inline constexpr const char* testAdUnitInterstitial = "publisher-0000000000000000/0000000001";
inline constexpr const char* testAdUnitBanner = "publisher-0000000000000000/0000000002";
inline constexpr const char* testAdUnitRewarded = "publisher-0000000000000000/0000000003";

/// The makers' own devices, which get test adverts and the debug panel.
inline constexpr std::array<std::string_view, 15> testDeviceIds = {
    "6513270e269e0d37f2a74de452e6b438", "d23f0824128b2f330c5c7fd0a6a3a450", "9531985d5d9dc9f81818e811892f902b",
    "36f675cc81e74ef5e8e25d940ed90475", "6b0d549b6f03675a1600a35a099950d8", "8d116ece1738f7d93d9c172411e20b8f",
    "90c192cfd3ac94af0f21ddb66cad4a26", "a170b33839263059f28c105d1fb17c23", "0fd630f1f29d0da9953f48f1a09f76b5",
    "0cb1e29c658cda1495e60af593bd04cf", "8e81973e0becd7b03898d190f9ebdacc", "6b4cb2424a23d5962217beaddbc496cb",
    "922766581e27a1c08a6a63ec24ede6a4", "ae97ba94d0eda82f8f6d05584ef8aa38", "923a736994e3bf911a61dbe22e44158b",
};

struct SiblingGame {
    std::string_view packageId;
    /// Two letters; the game's title is the text "vra_name_" followed by them.
    std::string_view code;
};

/// The maker's catalogue, this game included. The promotion panels list their icons and covers in this order.
inline constexpr std::array siblingGames = {
    SiblingGame{"com.tollimar.saltmarrowlight", "SL"},   SiblingGame{"com.tollimar.amberlinexpress", "AE"},
    SiblingGame{"com.tollimar.thistlewick", "TW"},       SiblingGame{"com.tollimar.sunkenlibrary", "SU"},
    SiblingGame{"com.tollimar.winterquay", "WQ"},        SiblingGame{"com.tollimar.duneballoon", "DB"},
    SiblingGame{currentGameBundleID, currentGamePrefix},
};

} // namespace fennow::Deployment
