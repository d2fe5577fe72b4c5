#pragma once

#include <algorithm>

namespace fennow {

/// The part of AppController that counts what the current level has brought.
class LevelScore {
public:
    int ScoreValue() const { return scoreValue; }
    void SetScoreValue(int score) { scoreValue = std::max(score, 0); }
    int ScoreMultiplierValue() const { return scoreMultiplierValue; }
    void SetScoreMultiplierValue(int multiplier) { scoreMultiplierValue = multiplier; }
    void CleanScore() {
        scoreValue = 0;
        scoreMultiplierValue = 1;
    }

    int FoundStandItem() const { return foundStandItem; }
    void SetFoundStandItem(int item) { foundStandItem = item; }

    int scoreValue = 0;
    int scoreMultiplierValue = 1;

private:
    int foundStandItem = 0;
};

} // namespace fennow
