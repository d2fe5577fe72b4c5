/*
 * Keeps each location's results in the preferences, under keys made of a prefix, the location's
 * name and sometimes a suffix. Stars, item records and time records are read through
 * CarriedOverKey, which moves a value from its older numbered key the first time it is asked for.
 * The setters write straight to the key with the name, and from then on that key wins over the
 * older one. Pass counts and payments have no older key. Energy, the current mode and the order of
 * locations come from AppController::Instance, which must exist for those calls.
 */
#include "core/helpers/Results.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Config.h"
#include "core/helpers/Counts.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "gamelogic/modes/GameLogicController.h"

namespace fennow::HelpFunctions {
namespace {

// Has to stay below 1, since CarriedOverKey takes any such number to mean that there is nothing to
// copy.
constexpr int noOlderNumber = -8;
constexpr int itemsNotCounted = 999;
constexpr float bestPassStars = 3;
/// Far beyond any play, and far enough from overflow for whatever is added to a count from a damaged save.
constexpr int highestCount = 1'000'000;

std::string ModeKey(const std::string& levelName, GameType gameType) {
    return levelName + "_mode" + EnumName(gameType);
}

// A limit of 0 or less adds nothing to the key, so all such calls share one record, while 30 gives
// a record ending in "30".
std::string TimeoutSuffix(int timeout) {
    return timeout > 0 ? std::to_string(timeout) : "";
}

/// The key of a result. The first release had a location's number where its name is now; such a value is copied over.
template <class Value>
std::string CarriedOverKey(const std::string& prefix, const std::string& levelName, const std::string& suffix = "") {
    std::string key = prefix + levelName + suffix;
    // A value under the new key is never overwritten by an older one, so the copy happens at most
    // once per key.
    if (Prefs().HasKey(key)) return key;
    // The first release counted from 1: a number below that says that there is no older key (-8 for a location
    // that release did not have, 0 for a name that the game map lacks).
    const int number = GetLevelIndexByNameAfterUpdate(levelName);
    if (number < 1) return key;
    // For a location numbered 5, "Stars_L5" is copied to "Stars_L" plus its name. The older entry
    // is left in place.
    const std::string older = prefix + std::to_string(number) + suffix;
    if (!Prefs().HasKey(older)) return key;
    if constexpr (std::is_same_v<Value, int>)
        Prefs().SetInt(key, Prefs().GetInt(older));
    else if constexpr (std::is_same_v<Value, float>)
        Prefs().SetFloat(key, Prefs().GetFloat(older));
    else
        Prefs().SetString(key, Prefs().GetString(older));
    return key;
}

void CountOneMore(const std::string& key) {
    // The clamp comes before the addition, so a locked mode's -1 becomes 0 and its first
    // completion is stored as 1. A stored count can reach one above highestCount, which the
    // getters clamp again.
    Prefs().SetInt(key, std::clamp(Prefs().GetInt(key), 0, highestCount) + 1);
}

/// Stars are granted in tenths, but a float sum of tenths falls short of them (4.9999995 for 5). Sums are stored,
/// and read, as the nearest tenth.
float InTenths(float stars) {
    // 4.9999995 becomes 50 after scaling and rounding, and so exactly 5. The -1 of a location
    // without stars passes through unchanged.
    return std::round(stars * 10) / 10;
}

void CountFullStars() {
    AppController::Instance->SetAchivMaxStarsLevels(Stepped(AppController::Instance->AchivMaxStarsLevels()));
}

} // namespace

int GetPassCountForLevel(const std::string& levelName) {
    return std::clamp(Prefs().GetInt("FindGame" + levelName), 0, highestCount);
}

int GetPassCountForLevel(const std::string& levelName, GameType gameType) {
    // A missing key reads as -1, which is what locked means; UnlockModeForLevel stores 0 to tell
    // an open but unplayed mode from it.
    return std::clamp(Prefs().GetInt(ModeKey(levelName, gameType), -1), -1, highestCount);
}

void SetPassCountForLevel(const std::string& levelName) {
    CountOneMore("FindGame" + levelName);
    if (!GameSettings::haveModes) return;
    const Ref<GameLogicController> level = GameLogicController::Instance;
    // A running level knows its own mode best; without one, the mode chosen in the application is
    // counted.
    CountOneMore(ModeKey(levelName, level ? level->currentGameType : AppController::Instance->gameType));
}

void UnlockModeForLevel(const std::string& levelName, GameType gameType) {
    // Writes 0 whatever was there, so a mode that already has completions would start counting
    // again.
    Prefs().SetInt(ModeKey(levelName, gameType), 0);
}

float GetStarsForLevel(const std::string& levelName) {
    return InTenths(Prefs().GetFloat(CarriedOverKey<float>("Stars_L", levelName), -1));
}

void SetStarsForLevel(const std::string& levelName, float stars) {
    // Reading through the getter also carries an older value over before the new key is written.
    const float old = GetStarsForLevel(levelName);
    if (!GameSettings::useNewStarsLogic) {
        // Only the first pass with exactly three stars raises the number of fully starred levels,
        // because afterwards the old value is three as well.
        if (stars == bestPassStars && old != bestPassStars) CountFullStars();
        if (stars > old) Prefs().SetFloat("Stars_L" + levelName, stars);
    } else if (old < GameSettings::starsMax) {
        // A gain is rounded up to a whole tenth, so 0.25 counts as 0.3. A location without a
        // result has -1, which is raised to 0 before adding; otherwise the first pass would lose a
        // star. The total stops at starsMax, and the branch above keeps a location that is already
        // there from being counted again.
        const float gain = std::ceil(stars * 10) / 10;
        const float total = std::min(GameSettings::starsMax, InTenths(gain + std::max(old, 0.f)));
        if (total >= GameSettings::starsMax) CountFullStars();
        Prefs().SetFloat("Stars_L" + levelName, total);
    }
}

int GetMinStarsForLevel(const std::string& /*levelName*/) {
    return 0;
}

int GetMaxPlayedItemsCountForLevel(const std::string& levelName) {
    return Prefs().GetInt(CarriedOverKey<int>("MaxPlayedItemsCount_", levelName), itemsNotCounted);
}

void SetMaxPlayedItemsCountForLevel(const std::string& levelName, int maxPlayedItemsCount) {
    Prefs().SetInt("MaxPlayedItemsCount_" + levelName, maxPlayedItemsCount);
}

int GetPlayedItemsCountForLevel(const std::string& levelName) {
    return Prefs().GetInt(CarriedOverKey<int>("PlayedItemsCount_", levelName));
}

std::vector<std::string> GetPlayedItemsForLevel(const std::string& levelName) {
    std::vector<std::string> names =
        Split(Prefs().GetString(CarriedOverKey<std::string>("PlayedItems_", levelName)), ',');
    // The stored list ends each name with a comma, so splitting can leave an empty entry, as can
    // an empty list. Names must not contain a comma themselves.
    std::erase(names, "");
    return names;
}

void SetPlayedItemsForLevel(const std::string& levelName, const std::vector<std::string>& listOfItemsNames) {
    // This read and the one of the count below must come before the writes: they carry older
    // values over to the new keys, which the end of this method appends to directly.
    std::vector<std::string> known = GetPlayedItemsForLevel(levelName);
    std::string added;
    int count = GetPlayedItemsCountForLevel(levelName);
    for (const std::string& name : listOfItemsNames) {
        // Every find counts here, even a repeated one. With "cup" known, the list cup, key, key
        // raises the counter of key by two but adds "key," to the stored names just once.
        CountOneMore(levelName + "_" + name);
        if (std::ranges::find(known, name) != known.end()) continue;
        known.push_back(name);
        added += name + ",";
        count = Stepped(count);
    }
    VraUtils::VraDebugOut("saved played items: " + added);
    Prefs().SetString("PlayedItems_" + levelName, Prefs().GetString("PlayedItems_" + levelName) + added);
    Prefs().SetInt("PlayedItemsCount_" + levelName, count);
}

bool FindInTime(const std::string& levelName, int timeout) {
    return Prefs().GetInt(CarriedOverKey<int>("FindInTime", levelName, TimeoutSuffix(timeout))) == 1;
}

void SetFindInTime(const std::string& levelName, int timeout) {
    Prefs().SetInt("FindInTime" + levelName + TimeoutSuffix(timeout), 1);
}

bool IsLocationPaid(const std::string& levelName) {
    return Prefs().HasKey("PayForLocation" + levelName);
}

void MarkLocationPaid(const std::string& levelName) {
    Prefs().SetInt("PayForLocation" + levelName, 1);
}

bool PayForLocation(const std::string& levelName) {
    // A paid location costs nothing again, so repeated calls are harmless to the energy.
    if (IsLocationPaid(levelName)) return true;
    AppController& app = *AppController::Instance;
    const int price = app.ParsedEnergyMultiplier();
    // Energy equal to the price suffices. On failure neither the energy nor the mark is changed.
    if (app.EnergyCount() < price) return false;
    app.SetEnergyCount(app.EnergyCount() - price);
    MarkLocationPaid(levelName);
    return true;
}

// The first release counted from 1, and each location inserted since has pushed the later ones along.
int GetLevelIndexByNameAfterUpdate(const std::string& levelName) {
    const AppController& app = *AppController::Instance;
    const int index = app.GetIndexByLevelName(levelName);
    if (index == app.GetIndexByLevelName("GasStation")) return noOlderNumber;
    int number = index + 1;
    // The names must stand in game-map order, because the loop stops at the first one that lies
    // behind the location. With insertions at indices 4 and 7, index 5 gives 6 - 1 = 5 and index 8
    // gives 9 - 2 = 7.
    for (const char* inserted : {"MansionGate", "MansionYard", "Windowsill"}) {
        const int insertedIndex = app.GetIndexByLevelName(inserted);
        if (index < insertedIndex) break;
        if (index == insertedIndex) return noOlderNumber;
        --number;
    }
    return number;
}

int GetLocationPoints(int index) {
    const NumberPairs points = GetPairsConfig(TAGsManager::openLocationPoints);
    if (index < 0 || index >= std::ssize(points))
        throw std::runtime_error("the remote value openLocationPoints has no pair " + std::to_string(index));
    const auto [most, beyondStars] = points[static_cast<std::size_t>(index)];
    // The first number of the pair is the upper limit of the result, however many stars the player
    // has.
    return std::min(most, Stepped(Prefs().GetInt("starsCount"), beyondStars));
}

} // namespace fennow::HelpFunctions
