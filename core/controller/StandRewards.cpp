/*
 * Answers which rewards of the stand file belong to a location and how many of them the player has
 * earned. The reward list is read on first use and shared through a static field until the
 * destructor clears it. The earned count comes from the recorded results; of the file it uses only
 * the time limits.
 */
#include "core/controller/StandRewards.h"

#include "core/helpers/Assets.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"

#include <algorithm>

namespace fennow {

using namespace HelpFunctions;

std::vector<XmlElement> StandRewards::RewardsOf(const std::string& levelName) {
    if (rewardXmlNodeList.empty()) rewardXmlNodeList = LoadXml("Images/Map/stand").All("reward");
    std::vector<XmlElement> rewards = rewardXmlNodeList;
    // A reward without a location attribute matches no level and drops out too.
    std::erase_if(rewards, [&](const XmlElement& reward) { return reward.Attribute("location") != levelName; });
    return rewards;
}

bool StandRewards::HaveAchievements(const std::string& levelName) {
    return IsMenu() || !RewardsOf(levelName).empty();
}

bool StandRewards::CheckAchievement(const std::string& itemName, const std::string& levelName) {
    return std::ranges::any_of(RewardsOf(levelName),
                               [&](const XmlElement& reward) { return reward.Attribute("name") == itemName; });
}

int StandRewards::GetAchievementsCount(const std::string& levelName) {
    return static_cast<int>(RewardsOf(levelName).size());
}

std::vector<int> StandRewards::GetTimeoutForLevel(const std::string& levelName) {
    std::vector<int> timeouts;
    for (const XmlElement& reward : RewardsOf(levelName))
        if (reward.Has("timeout")) timeouts.push_back(reward.IntAttribute("timeout", 0));
    return timeouts;
}

// Starts at 1 even before the first pass, and at 2 from the second pass on. Two passes, three
// stars, one of two time limits met and a find with limit 0 give 2 + 1 + 1 + 1 = 5.
int StandRewards::GetStandItemCountForLevel(const std::string& levelName) {
    constexpr float starsForReward = 3;
    int earned = GetPassCountForLevel(levelName) >= 2 ? 2 : 1;
    if (GetStarsForLevel(levelName) >= starsForReward) ++earned;
    for (const int timeout : GetTimeoutForLevel(levelName))
        if (FindInTime(levelName, timeout)) ++earned;
    if (FindInTime(levelName, 0)) ++earned;
    return earned;
}

} // namespace fennow
