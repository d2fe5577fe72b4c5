#pragma once

#include "core/GameType.h"

#include <vector>

// What the player has achieved in each location, kept in the preferences under the location's name.
namespace fennow::HelpFunctions {

/// Completions in any mode.
int GetPassCountForLevel(const std::string& levelName);
/// Completions in one mode; -1 while that mode is locked.
int GetPassCountForLevel(const std::string& levelName, GameType gameType);
/// Counts one more completion, in the mode being played.
void SetPassCountForLevel(const std::string& levelName);
void UnlockModeForLevel(const std::string& levelName, GameType gameType);

/// -1 when the location was never completed.
float GetStarsForLevel(const std::string& levelName);
/// Adds the stars of a pass or, in builds where stars do not add up, keeps the best pass.
void SetStarsForLevel(const std::string& levelName, float stars);
int GetMinStarsForLevel(const std::string& levelName);

/// How many different items the location offers; 999 until it has been counted.
int GetMaxPlayedItemsCountForLevel(const std::string& levelName);
void SetMaxPlayedItemsCountForLevel(const std::string& levelName, int maxPlayedItemsCount);
int GetPlayedItemsCountForLevel(const std::string& levelName);
std::vector<std::string> GetPlayedItemsForLevel(const std::string& levelName);
void SetPlayedItemsForLevel(const std::string& levelName, const std::vector<std::string>& listOfItemsNames);

/// Whether the location was finished within a stand's time limit; 0 asks for the record that has no limit.
bool FindInTime(const std::string& levelName, int timeout);
void SetFindInTime(const std::string& levelName, int timeout);

/// Whether the location's one-time price was taken: the preference "PayForLocation" + its name.
bool IsLocationPaid(const std::string& levelName);
void MarkLocationPaid(const std::string& levelName);
/// For a location that is not paid yet: takes its energy price and marks it. False when the energy does not suffice.
bool PayForLocation(const std::string& levelName);

/// The number under which the first release kept this location's results.
int GetLevelIndexByNameAfterUpdate(const std::string& levelName);
/// Throws when the remote list "openLocationPoints" has no pair at that position.
int GetLocationPoints(int index);

} // namespace fennow::HelpFunctions
