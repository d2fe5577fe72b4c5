#pragma once

#include "core/Prelude.h"
#include "core/controller/LevelParameters.h"
#include "engine/assets/Xml.h"

namespace fennow {

/// The part of AppController that knows the game map and the level files.
class LevelCatalogue {
public:
    /// Throws, naming file and attribute, at a number that is none or a location that is named twice.
    void FillLevelsData();

    /// Nothing for an empty name. An unknown one is logged and gives a record that says so.
    std::optional<LevelParameters> GetLevelParameters(const std::string& levelName) const;
    int GetIndexByLevelName(const std::string& levelName) const;
    /// Empty outside the game map.
    std::string GetLevelNameByIndex(int index) const;
    std::vector<std::string> GetEachLocationsName() const;
    GameSettings::LevelType GetLevelTypeByLevelName(const std::string& levelName) const;
    /// False for a bridge, which leads straight on to the next location.
    bool ShowEndscreen(const std::string& levelName) const;
    bool ShouldOpenAllLevels() const;

    /// The game map's "location" elements, in order.
    const std::vector<XmlElement>& Locations() const { return locations; }
    /// None for a scene that is no location. An empty name stands for the active scene.
    XmlElement LocationElement(const std::string& levelName) const;
    int GetPassForLevel(const std::string& levelName) const;
    std::string GetLevelNameKeyForLevel(const std::string& levelName) const;
    int GetMaxItemsForLevel(const std::string& levelName) const;
    int GetMaxCollectiblesForLevel(const std::string& levelName) const;
    std::string GetXMLFileNameByLevelName(const std::string& levelName) const;

    static std::string GetFolderNameForLevel(const std::string& levelName);
    static bool ShowAutoWellDoneForLevel(const std::string& levelName);
    static std::string GetScrollingForLevel(const std::string& levelName);

    /// The first puzzle or differences location that is open and was never completed; empty when there is none.
    std::string GetPuzzleLocation() const;
    bool HaveNewUnlockedPuzzleLocation() const { return !GetPuzzleLocation().empty(); }

    /// Each location that has a level file, in game-map order.
    std::vector<std::pair<std::string, LevelParameters>> LevelsData;
    XmlElement xmlGamemap;
    /// Every location counts as open for the rest of the run.
    bool openAllLevels = false;
    /// The game map's answer to whether one level follows another without a visit to the map.
    bool isSkipMap = true;

protected:
    /// Null, without a log, for an unknown name.
    const LevelParameters* FindRecord(const std::string& levelName) const;
    /// None outside the game map.
    XmlElement LocationAt(int index) const;

private:
    void SetSkipMap();

    std::vector<XmlElement> locations;
};

} // namespace fennow
