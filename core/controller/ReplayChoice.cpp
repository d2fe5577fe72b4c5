// Which location to offer again once the player has been through all of them.

#include "core/controller/LocationChoice.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"

namespace fennow {
namespace {

using GameSettings::LevelType;
using namespace HelpFunctions;

// Starting bound of the searches below, which look for ever lower reward counts. It has to stay
// above any real count, or a location could be passed over.
constexpr int moreThanAnyStand = 100;

struct Candidate {
    std::string name;
    /// Stand rewards.
    int earned;
    int total;
    /// Items never played; 0 for a location whose items are chosen by hand.
    int itemsLeft;
    int itemsOffered;

    // The zero check matters because GetStandItemCountForLevel never returns less than 1: a
    // location without rewards has 1 earned against a total of 0 and would otherwise seem to lack
    // some.
    bool LacksRewards() const { return total != 0 && earned != total; }
};

// Gathers the locations of one type in catalogue order, which decides ties in the searches.
// Locations without an end screen are left out, and so is the current scene, so that the player is
// not sent back to where they are.
std::vector<Candidate> CandidatesOf(const LevelCatalogue& catalogue, LevelType type) {
    std::vector<Candidate> candidates;
    for (const XmlElement& location : catalogue.Locations()) {
        const std::string name = location.AttributeOr("name");
        if (catalogue.GetLevelTypeByLevelName(name) != type) continue;
        if (!catalogue.ShowEndscreen(name) || name == GetSceneName()) continue;
        const int offered = GetMaxPlayedItemsCountForLevel(name);
        // Clamped at 0 in case more items are recorded as played than the location offers.
        const int left = location.Has("pass") ? 0 : std::max(offered - GetPlayedItemsCountForLevel(name), 0);
        candidates.push_back({name, StandRewards::GetStandItemCountForLevel(name),
                              StandRewards::GetAchievementsCount(name), left, offered});
    }
    return candidates;
}

/// The first of those with the fewest rewards earned.
template <class Fits>
std::string FewestRewards(const std::vector<Candidate>& candidates, Fits fits) {
    std::string best;
    int bound = moreThanAnyStand;
    for (const Candidate& candidate : candidates) {
        // An equal count does not replace the best, so the earlier location wins a tie.
        // std::invoke lets the test be a member function or a lambda.
        if (!std::invoke(fits, candidate) || candidate.earned >= bound) continue;
        best = candidate.name;
        bound = candidate.earned;
    }
    return best;
}

} // namespace

// A location replaces the best only if a larger share of its items is unplayed and it has no more
// rewards earned. The result thus depends on the order: after one with 1 of 10 left and 2 rewards,
// 5 of 10 with 3 rewards is refused, but 4 of 10 with 2 rewards is taken.
std::string LocationChoice::GetLocationWithLessPassesAndStandItems() const {
    const std::vector<Candidate> candidates = CandidatesOf(*this, LevelType::Find);
    std::string best;
    int bound = moreThanAnyStand;
    float bestShare = 0;
    for (const Candidate& candidate : candidates) {
        // Locations with nothing left go first, which also keeps an offer of 0 items out of the
        // division below.
        if (candidate.itemsLeft == 0 || candidate.earned > bound) continue;
        const float share = static_cast<float>(candidate.itemsLeft) / static_cast<float>(candidate.itemsOffered);
        if (share <= bestShare) continue;
        best = candidate.name;
        bound = candidate.earned;
        bestShare = share;
    }
    return best.empty() ? FewestRewards(candidates, &Candidate::LacksRewards) : best;
}

// Unlike the search above, the two running bests tighten one bound.
std::string LocationChoice::GetLocationDiffWithLessPassesAndStandItems() const {
    std::string mostLeft;
    std::string fewestRewards;
    int bound = moreThanAnyStand;
    int bestLeft = 0;
    for (const Candidate& candidate : CandidatesOf(*this, LevelType::Difference)) {
        // Compares plain item counts here, not shares of the offer.
        if (candidate.itemsLeft > bestLeft && candidate.earned <= bound) {
            mostLeft = candidate.name;
            bestLeft = candidate.itemsLeft;
            bound = candidate.earned;
        }
        // A location just taken above cannot pass here as well, since the bound now equals its own
        // count. A hit here lowers the bound for later locations too: after one with 2 rewards, a
        // location with 8 items left and 3 rewards is refused.
        if (candidate.LacksRewards() && candidate.earned < bound) {
            fewestRewards = candidate.name;
            bound = candidate.earned;
        }
    }
    return mostLeft.empty() ? fewestRewards : mostLeft;
}

std::string LocationChoice::GetLocationPuzzleWithLessStandItems() const {
    return FewestRewards(CandidatesOf(*this, LevelType::Puzzle), &Candidate::LacksRewards);
}

std::string LocationChoice::GetLocationPairsWithLessStandItems() const {
    return FewestRewards(CandidatesOf(*this, LevelType::FindPair),
                         [](const Candidate& candidate) { return candidate.earned != candidate.total; });
}

std::string LocationChoice::GetRandomLocation() const {
    std::vector<std::string> others;
    for (const auto& [name, record] : LevelsData)
        if (name != GetSceneName()) others.push_back(name);
    // Pick needs something to choose from. If the current scene is the only location it is offered
    // again, and with no levels at all the name is empty.
    if (others.empty()) return LevelsData.empty() ? "" : LevelsData.front().first;
    return Dice().Pick(others);
}

// The order of the list is the order of preference; an empty name means that the search found
// nothing and the next type gets its turn. The random choice at the end no longer looks at type,
// rewards or end screen.
std::string LocationChoice::GetReplayLocation() const {
    for (const auto choose :
         {&LocationChoice::GetLocationWithLessPassesAndStandItems,
          &LocationChoice::GetLocationDiffWithLessPassesAndStandItems,
          &LocationChoice::GetLocationPuzzleWithLessStandItems, &LocationChoice::GetLocationPairsWithLessStandItems})
        if (std::string name = (this->*choose)(); !name.empty()) return name;
    return GetRandomLocation();
}

} // namespace fennow
