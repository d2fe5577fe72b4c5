/*
 * Answers questions about levels from two stores that FillLevelsData must fill first: `locations`,
 * the elements of the game map, and LevelsData, the records read from the level files. A location
 * whose file has no scene element is in the first but not in the second, so a name can be known to
 * one and not to the other. Lookups by index go through LocationAt, which turns a bad index into
 * an empty element, and the getters built on it then fall back on defaults of their own. The
 * static methods turn to the level file itself, GetFolderNameForLevel just when the record gives
 * no folder.
 */
#include "core/controller/LevelCatalogue.h"

#include "core/AppController.h"
#include "core/VraUtils.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Config.h"
#include "core/helpers/Results.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"

namespace fennow {

using GameSettings::LevelType;
using namespace HelpFunctions;

// The pointer leads into LevelsData and dangles once that vector grows, so it must not be kept
// across an addition.
const LevelParameters* LevelCatalogue::FindRecord(const std::string& levelName) const {
    for (const auto& [name, record] : LevelsData)
        if (name == levelName) return &record;
    return nullptr;
}

std::optional<LevelParameters> LevelCatalogue::GetLevelParameters(const std::string& levelName) const {
    if (levelName.empty()) return std::nullopt;
    if (const LevelParameters* record = FindRecord(levelName)) return *record;
    VraUtils::VraDebugError("AppCtrl: getLevelParameters failed to load params for level \"" + levelName + '"');
    return LevelParameters{};
}

// An empty name and an unknown one both end at -1: the first through value_or, the second through
// the default record, which also logs an error.
int LevelCatalogue::GetIndexByLevelName(const std::string& levelName) const {
    return GetLevelParameters(levelName).value_or(LevelParameters{}).LevelIndex;
}

LevelType LevelCatalogue::GetLevelTypeByLevelName(const std::string& levelName) const {
    // Asks FindRecord directly, so a scene that is no location gives Other without an error in the
    // log.
    const LevelParameters* record = FindRecord(levelName);
    return record ? record->LevelType : LevelType::Other;
}

XmlElement LevelCatalogue::LocationAt(int index) const {
    // The sign is checked before the cast, since -1 would become a huge std::size_t. With 5
    // locations, 0 to 4 pass.
    return index >= 0 && index < std::ssize(locations) ? locations[static_cast<std::size_t>(index)] : XmlElement();
}

XmlElement LevelCatalogue::LocationElement(const std::string& levelName) const {
    return LocationAt(GetLocationIndex(levelName));
}

std::string LevelCatalogue::GetLevelNameByIndex(int index) const {
    return LocationAt(index).AttributeOr("name");
}

std::vector<std::string> LevelCatalogue::GetEachLocationsName() const {
    std::vector<std::string> names;
    // Nameless locations are left out, so a position in the result can be lower than the index in
    // the game map.
    for (const XmlElement& location : locations)
        if (location.Has("name")) names.push_back(location.AttributeOr("name"));
    return names;
}

bool LevelCatalogue::ShowEndscreen(const std::string& levelName) const {
    // A name that matches no location also gives true; it takes an exact "yes" to make a bridge.
    return std::ranges::none_of(locations, [&](const XmlElement& location) {
        return location.Attribute("name") == levelName && location.Attribute("bridge") == "yes";
    });
}

bool LevelCatalogue::ShouldOpenAllLevels() const {
    return openAllLevels || GetStringConfig(TAGsManager::openAllScenes) == "YES";
}

int LevelCatalogue::GetPassForLevel(const std::string& levelName) const {
    return LocationElement(levelName).IntAttribute("pass", 0);
}

std::string LevelCatalogue::GetLevelNameKeyForLevel(const std::string& levelName) const {
    return LocationElement(levelName).AttributeOr("readableTitle");
}

int LevelCatalogue::GetMaxItemsForLevel(const std::string& levelName) const {
    // -1 tells a missing count from a real 0.
    return LocationElement(levelName).IntAttribute("activeItemsCount", -1);
}

int LevelCatalogue::GetMaxCollectiblesForLevel(const std::string& levelName) const {
    return LocationElement(levelName).IntAttribute("collectiblesCount", -1);
}

std::string LevelCatalogue::GetXMLFileNameByLevelName(const std::string& levelName) const {
    for (const XmlElement& location : locations)
        if (location.Attribute("name") == levelName) return location.AttributeOr("file");
    return "";
}

std::string LevelCatalogue::GetFolderNameForLevel(const std::string& levelName) {
    const auto record = AppController::Instance->GetLevelParameters(levelName);
    // An unknown name yields a record with an empty folder, so it goes on to the level file just
    // as an empty name does.
    if (record && !record->FolderName.empty()) return record->FolderName;
    if (!record) VraUtils::VraDebugWarning("LevelParameters for " + levelName + " doesn't contain Folder information");
    const XmlElement level = LoadLevelXml(levelName);
    // The scene's own name comes first; the text of the "name" element stands in when that
    // attribute is missing.
    return level.First("scene").AttributeOr("name", level.First("name").Text());
}

bool LevelCatalogue::ShowAutoWellDoneForLevel(const std::string& levelName) {
    // A missing attribute gives an empty text, which is not "no", so the default is true.
    return ToLower(LoadLevelXml(levelName).First("scene").AttributeOr("auto_welldone")) != "no";
}

std::string LevelCatalogue::GetScrollingForLevel(const std::string& levelName) {
    return LoadLevelXml(levelName).First("scene").AttributeOr("scrolling");
}

std::string LevelCatalogue::GetPuzzleLocation() const {
    for (const auto& [name, record] : LevelsData) {
        if (record.LevelType != LevelType::Puzzle && record.LevelType != LevelType::Difference) continue;
        // Either key is enough. For a location "attic" they are "showOnMapattic" and
        // "location_attic_unlocked".
        const bool open =
            Prefs().GetString("showOnMap" + name) == "true" || Prefs().GetInt("location_" + name + "_unlocked") == 1;
        if (open && ShowEndscreen(name) && GetPassCountForLevel(name) == 0) return name;
    }
    return "";
}

} // namespace fennow
