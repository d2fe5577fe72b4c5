/*
 * Chooses games to promote from the feed held by AppController and turns their package ids into
 * titles and store links. A single offer passes over installed and recently shown games and
 * records its choice in the preferences, which the next call reads back. The gallery instead lists
 * the games of positive priority, whether installed or not. Titles come from the built-in
 * catalogue first, links from the remote record first.
 */
#include "services/Promotion.h"

#include "core/AppController.h"
#include "core/GalleryGame.h"
#include "core/VraUtils.h"
#include "core/config/TAGsManager.h"
#include "core/helpers/StoreLinks.h"
#include "core/ui/LanguageController.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"
#include "engine/platform/Device.h"

#include <map>

namespace fennow::HelpFunctions {
namespace {

constexpr std::string_view recentGamesKey = "LastShownGamesID";
constexpr std::size_t recentGamesKept = 3;
// The starting bar for candidates: a game at exactly -100 can still be chosen, one below it
// cannot.
constexpr int lowestPriority = -100;

// Collects the games of the highest priority in one pass. For priorities 1, 3, 3, 2 the first 3
// throws out the 1, the second joins it, and the 2 is skipped. The result is empty when no game
// qualifies.
std::vector<std::string> BestCandidates(const std::vector<std::string>& recent) {
    std::vector<std::string> best;
    int bestPriority = lowestPriority;
    for (const auto& game : AppController::Instance->galleryGames) {
        const bool passedOver = IsAppInstalled(game->id) || game->id == GameSettings::currentGameBundleID ||
                                std::ranges::count(recent, game->id) > 0;
        if (passedOver || game->priority < bestPriority) continue;
        if (game->priority > bestPriority) best.clear();
        bestPriority = game->priority;
        best.push_back(game->id);
    }
    return best;
}

const CrossPromoGame* RemoteRecord(const std::string& packageId) {
    return AppController::Instance->TAGsManager()->GetCrossPromoGame(packageId);
}

} // namespace

bool IsAppInstalled(const std::string& bundleID) {
    VraUtils::VraDebugOut(" ********LaunchOtherApp ");
    try {
        return Outside().device->IsAppInstalled(bundleID);
    } catch (const std::exception& failure) {
        // A failed query counts as not installed, so the game stays available for offers.
        VraUtils::VraDebugOut(std::string("exception") + failure.what());
        return false;
    }
}

std::string GetGameForCrossPromo() {
    const auto& feed = AppController::Instance->galleryGames;
    if (feed.empty()) return "";

    std::vector<std::string> recent = Split(Prefs().GetString(recentGamesKey), ',');
    const std::vector<std::string> best = BestCandidates(recent);
    // With no candidate left the history is replaced by the feed's first game, which makes the
    // other shown games eligible again. Otherwise the choice goes to the end and the oldest
    // entries drop out: a,b,c plus d becomes b,c,d. The chosen game is therefore the last entry.
    if (best.empty())
        recent = {feed.front()->id};
    else
        recent.push_back(Dice().Pick(best));
    while (recent.size() > recentGamesKept) recent.erase(recent.begin());
    Prefs().SetString(recentGamesKey, Join(recent, ","));
    return recent.back();
}

std::vector<std::string> GetGamesForGallery() {
    // The map sorts by falling priority, so shuffling one group at a time never moves a game past
    // one of higher priority.
    std::map<int, std::vector<std::string>, std::greater<>> byPriority;
    for (const auto& game : AppController::Instance->galleryGames)
        if (game->priority > 0 && game->id != GameSettings::currentGameBundleID)
            byPriority[game->priority].push_back(game->id);

    std::vector<std::string> ids;
    for (const auto& [priority, equals] : byPriority)
        std::ranges::copy(ShuffleList(equals, 0), std::back_inserter(ids));
    return ids;
}

// Swaps each place from startIndex on with a random place at or after it; earlier entries stay
// put. The random index must stay below count, as count itself lies past the end. The list is a
// copy, so the caller's own is unchanged.
std::vector<std::string> ShuffleList(std::vector<std::string> list, int startIndex) {
    const int count = static_cast<int>(list.size());
    for (int i = std::max(startIndex, 0); i < count; ++i)
        std::iter_swap(list.begin() + i, list.begin() + Dice().Int(i, count));
    return list;
}

std::optional<std::size_t> GetCatalogueIndex(const std::string& packageId) {
    const auto found = std::ranges::find(Deployment::siblingGames, packageId, &Deployment::SiblingGame::packageId);
    if (found == Deployment::siblingGames.end()) return std::nullopt;
    return found - Deployment::siblingGames.begin();
}

std::string TitleKey(std::string_view gameCode) {
    return "vra_name_" + std::string(gameCode);
}

// The remote name key steps in when the game is not in the catalogue or its built-in key has no
// translation. Without a remote record the built-in key is returned, which is empty for an unknown
// game.
std::string GetCurrentGameName(const std::string& currentPromoID) {
    const std::optional<std::size_t> row = GetCatalogueIndex(currentPromoID);
    const std::string key = row ? TitleKey(Deployment::siblingGames.at(*row).code) : "";
    const CrossPromoGame* record = RemoteRecord(currentPromoID);
    return record && (key.empty() || LanguageController::GetString(key) == key) ? record->NameKey : key;
}

std::string GetPromoURLByID(const std::string& currentPromoID) {
    const CrossPromoGame* record = RemoteRecord(currentPromoID);
    if (record && !record->GooglePlayLink.empty()) return record->GooglePlayLink;
    return currentPromoID.empty() ? "" : StorePage(currentPromoID, "&listing=cross-promo");
}

// Appends with a comma and does not look for duplicates: opening the same game twice gives "a,a".
void RecordDownloadedGame(const std::string& gameID) {
    constexpr std::string_view key = "DownloadedGamesID";
    Prefs().SetString(key, Prefs().HasKey(key) ? Prefs().GetString(key) + "," + gameID : gameID);
}

} // namespace fennow::HelpFunctions
