// How the catalogue is filled from the game map and the level files.

#include "core/VraUtils.h"
#include "core/controller/LevelCatalogue.h"
#include "core/helpers/Assets.h"
#include "core/helpers/Scenes.h"
#include "engine/Services.h"
#include "engine/assets/Strings.h"

#include <fmt/format.h>

namespace fennow {
namespace {

using GameSettings::LevelType;

constexpr const char* gameMapPath = "Images/Map/gamemap";
constexpr int defaultRoundToMax = 12;

// Exact names are tried first, then parts of the text: "5" is found in the table, "rotation_x" is
// a Puzzle by its content, and "4" or an empty text ends as Other.
LevelType LevelTypeOf(std::string_view gameType) {
    constexpr std::pair<std::string_view, LevelType> names[] = {
        {"list", LevelType::Find},
        {"0", LevelType::Find},
        {"contour", LevelType::Find},
        {"1", LevelType::Find},
        {"pairs", LevelType::FindPair},
        {"2", LevelType::FindPair},
        {"differences", LevelType::Difference},
        {"diff", LevelType::Difference},
        {"3", LevelType::Difference},
        {"5", LevelType::Puzzle},
    };
    for (const auto& [name, type] : names)
        if (name == gameType) return type;
    return Contains(gameType, "rotation") || Contains(gameType, "swapable") ? LevelType::Puzzle : LevelType::Other;
}

// The first source that exists decides: the scene's drawInactive, its drawinactive, then the value
// of the drawInactive element. With none of them the answer is true. Just "1" counts as yes, so
// "true" switches the drawing off.
bool DrawsInactive(const XmlElement& level) {
    const XmlElement scene = level.First("scene");
    const std::string ofElement = level.First("drawInactive").AttributeOr("value", "1");
    return scene.AttributeOr("drawInactive", scene.AttributeOr("drawinactive", ofElement)) == "1";
}

// A figure that the file doesn't give becomes -1, except the limit, which becomes 0. For the items
// to find, the scene's attribute wins over the element of the same name, even when both are there.
LevelParameters ReadLevel(const XmlElement& level, int index, int roundToMax) {
    const XmlElement scene = level.First("scene");
    // Designated initializers must follow the order of the fields in LevelParameters, so a field
    // moved there has to move here too.
    return {
        .LevelIndex = index,
        .FolderName = scene.AttributeOr("name"),
        .LevelType = LevelTypeOf(scene.AttributeOr("game_type")),
        .BaseScore = scene.IntAttribute("baseScore", -1),
        .BaseTime = scene.IntAttribute("baseTime", -1),
        .ItemScore = scene.IntAttribute("itemScore", -1),
        .ItemsToFind = scene.Has("items_to_find") ? scene.IntAttribute("items_to_find", -1)
                                                  : level.First("items_to_find").IntAttribute("count", -1),
        .RoundToMax = roundToMax,
        .DrawInactive = DrawsInactive(level),
        .DrawInactiveLimit = scene.IntAttribute("drawInactiveLimit", 0),
    };
}

void LogRecord(const std::string& name, const LevelParameters& record) {
    VraUtils::VraDebugOut(fmt::format(
        "Add LevelParameters for level {} (index={}, folderName={}, levelType={}, baseScore={}, baseTime={}, "
        "itemScore={}, itemsToFind={}, roundToMax={}, drawInactive={}, drawInactiveLimit={}) to LevelsData",
        name, record.LevelIndex, record.FolderName, EnumName(record.LevelType), record.BaseScore, record.BaseTime,
        record.ItemScore, record.ItemsToFind, record.RoundToMax, BoolText(record.DrawInactive),
        record.DrawInactiveLimit));
}

// Fixes the scene indexes: two menu scenes, the locations in map order, then the load screen. With
// three locations these take 2, 3 and 4, and the load screen takes 5. GetNextLocation relies on
// the load screen being last. A nameless location still takes its place, which keeps the later
// ones in step with the map.
void NumberScenes(const std::vector<XmlElement>& locations) {
    std::vector<std::string> order = {preMenuSceneName, menuSceneName};
    for (const XmlElement& location : locations) order.push_back(location.AttributeOr("name"));
    order.emplace_back(loadScreenSceneName);
    Scenes().SetOrder(std::move(order));
}

} // namespace

// Each call refreshes the map, the scene order and the skip setting, but the records are read just
// once: later calls stop as soon as LevelsData has content. If the map's text can't be loaded, the
// former xmlGamemap stays in use.
void LevelCatalogue::FillLevelsData() {
    if (const auto text = Assets().LoadText(gameMapPath)) xmlGamemap = ParseXml(*text, gameMapPath);
    locations = xmlGamemap.All("location");
    NumberScenes(locations);
    SetSkipMap();
    if (!LevelsData.empty()) return;

    // The index counts skipped locations too, so LevelIndex stays the position in the map. If the
    // second of three has no scene, the records carry 0 and 2.
    for (int index = 0; index < std::ssize(locations); ++index) {
        const XmlElement location = LocationAt(index);
        const std::string name = location.AttributeOr("name");
        const int roundToMax = location.IntAttribute("roundToMax", defaultRoundToMax);
        const XmlElement level = HelpFunctions::LoadLevelXml(name);
        if (!level.First("scene")) {
            // A missing or unreadable file has said so already.
            if (level) VraUtils::VraDebugError(fmt::format("In: Levels/{} error: there is no scene element", name));
            continue;
        }
        // Lookups by name stop at the first match, so a second record of the same name could never
        // be reached.
        if (FindRecord(name))
            throw std::runtime_error(fmt::format("{}: a second location has the name \"{}\"", location.Where(), name));
        LevelsData.emplace_back(name, ReadLevel(level, index, roundToMax));
        LogRecord(name, LevelsData.back().second);
    }
}

void LevelCatalogue::SetSkipMap() {
    const std::string setting = xmlGamemap.First("map").AttributeOr("skip_map");
    // The setting can switch skipping off but not on again; a missing or different value leaves
    // isSkipMap as it was.
    if (setting == "no" || setting == "false") isSkipMap = false;
}

} // namespace fennow
