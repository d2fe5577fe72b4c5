#pragma once

namespace fennow {

/// The part of AppController that keeps counters and balances in the preferences.
class PlayerCounters {
public:
    /// Starts of the game.
    int SessionCount() const;
    void SetSessionCount(int count);
    int ScenesPlayedFromLastAD() const;
    void SetScenesPlayedFromLastAD(int count);
    /// Levels won in this run.
    int PlayedLevelsRateCount() const;
    void SetPlayedLevelsRateCount(int count);
    int PlayerRatedGame() const;
    void SetPlayerRatedGame(int rated);

    int AchivMaxStarsLevels() const;
    void SetAchivMaxStarsLevels(int count);
    int AchivLevelsWithoutHint() const;
    void SetAchivLevelsWithoutHint(int count);
    int AchivLevelsWithoutBlackScreen() const;
    void SetAchivLevelsWithoutBlackScreen(int count);

    /// Energy never limits play: it is full, whatever is set.
    int EnergyCount() const;
    void SetEnergyCount(int energy);
    /// The energy price of opening a location.
    int ParsedEnergyMultiplier() const;
    /// Hours for each period of energy.
    float ParsedEnergyFrequency() const;

    int CoinsCount() const;
    void SetCoinsCount(int coins);

    bool IsDayEndedForHintBonus() const;
    /// Starts a new day of the hint bonus, whatever the value.
    void SetIsDayEndedForHintBonus(bool value = false);
};

} // namespace fennow
