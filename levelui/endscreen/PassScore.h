#pragma once

#include "core/GameType.h"
#include "core/controller/LevelParameters.h"

namespace fennow {

/// What is known of a pass when it is won.
struct Pass {
    LevelParameters level;
    GameType gameType = GameType::FindObject;
    bool panorama = false;
    int items = 0;
    float seconds = 0;
    /// What the found items have brought.
    int points = 0;
    /// Completions of the location, this one included.
    int passCount = 1;
    /// See AveragePassFactor.
    float passFactor = 1;
    /// Divides the stars.
    float difficulty = 1;
};

struct PassScore {
    /// Never negative.
    float score = 0;
    /// By time alone, as for a puzzle.
    bool byTime = false;
    /// The time that counted.
    float seconds = 0;
    /// The share of the items' points that is added for speed.
    float timeBonus = 0;
    /// From 1 to 3, for builds in which each pass is rated on its own.
    int starCount = 1;
    /// What the pass adds to the location's stars.
    float starGain = 0;
};

PassScore ScorePass(const Pass& pass);

/// The first passes bring more stars than later ones, so that a location is full after about `passesToMax` of them.
float AveragePassFactor(int passCount, int passesToMax);

} // namespace fennow
