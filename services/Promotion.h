#pragma once

#include <optional>
#include <string>
#include <vector>

// Which of the maker's other games to show, under what title, and where the store has them.
namespace fennow::HelpFunctions {

bool IsAppInstalled(const std::string& bundleID);
/// The package id of the game to offer now, which is recorded as shown. Empty when the feed has no games.
std::string GetGameForCrossPromo();
/// Package ids by falling priority, shuffled within each priority.
std::vector<std::string> GetGamesForGallery();
std::vector<std::string> ShuffleList(std::vector<std::string> list, int startIndex);
/// The row of Deployment::siblingGames, which is also the place of the game among built-in icons and covers.
std::optional<std::size_t> GetCatalogueIndex(const std::string& packageId);
/// The text key of a game's title, by its two letters or by its package id.
std::string TitleKey(std::string_view gameCode);
std::string GetCurrentGameName(const std::string& currentPromoID);
/// Empty when there is no link.
std::string GetPromoURLByID(const std::string& currentPromoID);

/// Adds a game to those whose store page the player has opened from an offer.
void RecordDownloadedGame(const std::string& gameID);

} // namespace fennow::HelpFunctions
