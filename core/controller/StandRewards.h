#pragma once

#include "core/Prelude.h"
#include "engine/assets/Xml.h"

namespace fennow {

/// The part of AppController that knows the rewards of the stand file.
class StandRewards {
public:
    /// Always true in the main menu.
    static bool HaveAchievements(const std::string& levelName);
    static bool CheckAchievement(const std::string& itemName, const std::string& levelName);
    static int GetAchievementsCount(const std::string& levelName);
    /// The time limits of the location's timed rewards, in seconds.
    static std::vector<int> GetTimeoutForLevel(const std::string& levelName);
    /// How many rewards the player has earned there.
    static int GetStandItemCountForLevel(const std::string& levelName);

protected:
    ~StandRewards() { rewardXmlNodeList.clear(); }

private:
    static std::vector<XmlElement> RewardsOf(const std::string& levelName);

    static inline std::vector<XmlElement> rewardXmlNodeList;
};

} // namespace fennow
