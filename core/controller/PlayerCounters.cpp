/*
 * Keeps the player's counters, coins and hint bonus time in the preferences, with no copy in
 * memory, so a getter sees what was last saved. The setters for energy and coins also refresh the
 * panels that show them, if these are found in the scene. Setters replace the stored value and
 * don't add to it: to spend 30 of 100 coins, a caller passes 70.
 */
#include "core/controller/PlayerCounters.h"

#include "core/helpers/Config.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/platform/WallClock.h"
#include "levelui/offers/CoinsPanelManager.h"
#include "levelui/offers/EnergyPanelManager.h"
#include "menus/ChooseModePanel.h"

namespace fennow {
namespace {

constexpr int fullEnergy = 100;
constexpr float hintBonusHours = 24;
// Written by SetIsDayEndedForHintBonus and read by IsDayEndedForHintBonus; the two must agree on
// key and date format.
constexpr const char* hintBonusKey = "HintBonusStartTime";

} // namespace

int PlayerCounters::SessionCount() const {
    return Prefs().GetInt("SessionsCount");
}

// The key must match the getter's, here and in the pairs below. Renaming one in both places would
// leave the counts in existing saves behind.
void PlayerCounters::SetSessionCount(int count) {
    Prefs().SetInt("SessionsCount", count);
}

int PlayerCounters::ScenesPlayedFromLastAD() const {
    return Prefs().GetInt("ScenesPlayedFromLastAD");
}

void PlayerCounters::SetScenesPlayedFromLastAD(int count) {
    Prefs().SetInt("ScenesPlayedFromLastAD", count);
}

int PlayerCounters::PlayedLevelsRateCount() const {
    return Prefs().GetInt("PlayedLevelsRateCount");
}

void PlayerCounters::SetPlayedLevelsRateCount(int count) {
    Prefs().SetInt("PlayedLevelsRateCount", count);
}

int PlayerCounters::PlayerRatedGame() const {
    return Prefs().GetInt("PlayerRatedGame");
}

void PlayerCounters::SetPlayerRatedGame(int rated) {
    Prefs().SetInt("PlayerRatedGame", rated);
}

int PlayerCounters::AchivMaxStarsLevels() const {
    return Prefs().GetInt("AchivMaxStarsLevels");
}

void PlayerCounters::SetAchivMaxStarsLevels(int count) {
    Prefs().SetInt("AchivMaxStarsLevels", count);
}

int PlayerCounters::AchivLevelsWithoutHint() const {
    return Prefs().GetInt("AchivLevelsWithoutHint");
}

void PlayerCounters::SetAchivLevelsWithoutHint(int count) {
    Prefs().SetInt("AchivLevelsWithoutHint", count);
}

int PlayerCounters::AchivLevelsWithoutBlackScreen() const {
    return Prefs().GetInt("AchivLevelsWithoutBlackScreen");
}

void PlayerCounters::SetAchivLevelsWithoutBlackScreen(int count) {
    Prefs().SetInt("AchivLevelsWithoutBlackScreen", count);
}

// The stored "energyCount" isn't consulted, so an old save with less energy still counts as full.
int PlayerCounters::EnergyCount() const {
    return fullEnergy;
}

void PlayerCounters::SetEnergyCount(int /*energy*/) {
    Prefs().SetInt("energyCount", fullEnergy);
    // The energy panel is updated in the menu alone, while the mode panel's play button is
    // refreshed wherever that panel is found.
    if (const auto panel = Find<EnergyPanelManager>("EnergyPanel"); panel && HelpFunctions::IsMenu())
        panel->UpdateEnergyPanel(fullEnergy);
    if (const auto panel = Find<ChooseModePanel>("ModePanel")) panel->ChangePlayButtonState();
}

int PlayerCounters::ParsedEnergyMultiplier() const {
    return HelpFunctions::GetIntConfig(TAGsManager::feature_EnergyForTimeMultiplier);
}

float PlayerCounters::ParsedEnergyFrequency() const {
    return HelpFunctions::GetFloatConfig(TAGsManager::feature_EnergyForTimeFrequency);
}

int PlayerCounters::CoinsCount() const {
    return Prefs().GetInt("coinsCount");
}

void PlayerCounters::SetCoinsCount(int coins) {
    // The balance is saved before the panel is looked for, so it holds in scenes without one. The
    // number is stored as given, with no lower bound.
    Prefs().SetInt("coinsCount", coins);
    const Ref<Object> panel = Find("CoinsPanel");
    if (const auto counter = panel ? panel->GetBelow<CoinsPanelManager>() : nullptr) counter->UpdateCoinsPanel(coins);
}

bool PlayerCounters::IsDayEndedForHintBonus() const {
    const auto start = TryParseDate(Prefs().GetString(hintBonusKey));
    // A missing or unreadable date counts as an ended day, so a new player doesn't wait. Otherwise
    // a full 24 hours must pass, not a change of date: a start at 18:00 ends at 18:00 the next
    // day, and 23.5 hours are too few.
    return !start || Outside().clock->Now().HoursSince(*start) >= hintBonusHours;
}

// Passing true doesn't end the day: the current time is saved either way, and the 24 hours begin
// again.
void PlayerCounters::SetIsDayEndedForHintBonus(bool /*value*/) {
    Prefs().SetString(hintBonusKey, FormatDate(Outside().clock->Now()));
}

} // namespace fennow
