/*
 * Turns the rewards of one XML file into two templates that hold the same rewards, grouped by
 * location under different row templates. A single job parses the file, checks all rewards and
 * builds each document in memory before writing it. The nodes passed around are pugixml handles
 * into the parsed document, which therefore has to live until both texts are finished.
 */
#include "tools/art/steps/Stands.h"

#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <map>
#include <set>

namespace art {

namespace {

using Pictures = std::map<std::string, std::string>;

const Pictures MarkOfType{
    {"FirstPass", "pass-1"}, {"SecondPass", "pass-2"}, {"ThreeStars", "stars-mark"}, {"Timer", "clock"}};
const Pictures ChestOfBox{{"Gold", "lootbox"}, {"Silver", "lootbox_common"}, {"Bronze", "lootbox_bronze"}};

[[noreturn]] void Refuse(pugi::xml_node reward, std::string_view problem) {
    throw std::runtime_error(fmt::format("the reward \"{}\" {}", reward.attribute("name").value(), problem));
}

// A missing attribute reads as an empty string, which neither map holds, so it is refused just
// like an unknown value.
std::string PictureFor(pugi::xml_node reward, const char* attribute, const Pictures& pictures) {
    const auto found = pictures.find(reward.attribute(attribute).value());
    if (found == pictures.end()) Refuse(reward, fmt::format("has an unknown {}", attribute));
    return found->second;
}

// Covers the rewards of every location, including those that Rows later leaves out. A reward
// without a name counts as named "", so a second one is refused as a duplicate.
void Check(const Build& build, const pugi::xpath_node_set& rewards) {
    std::set<std::string> names;
    for (const pugi::xpath_node& entry : rewards) {
        const pugi::xml_node reward = entry.node();
        const std::string artefact = reward.attribute("artefact").value();
        if (!names.insert(reward.attribute("name").value()).second) Refuse(reward, "is named twice");
        if (!fs::exists(build.options.source / "art/objects" / (artefact + ".svg")))
            Refuse(reward, fmt::format("has the artefact \"{}\", which is not in art/objects", artefact));
    }
}

// Returns the new element, so that calls can be nested to build a chain from the outside in.
pugi::xml_node Append(pugi::xml_node parent, const char* name,
                      std::initializer_list<std::pair<const char*, std::string>> attributes = {}) {
    const pugi::xml_node element = parent.append_child(name);
    for (const auto& [key, value] : attributes) SetAttribute(element, key, value);
    return element;
}

void AppendReward(pugi::xml_node row, pugi::xml_node reward) {
    const std::string name = reward.attribute("name").value();
    const int seconds = reward.attribute("timeout").as_int();
    const pugi::xml_node use = Append(row, "use",
                                      {{"template", "Templates/Stands/Reward"},
                                       {"reward", name},
                                       {"type", reward.attribute("type").value()},
                                       {"mark", PictureFor(reward, "type", MarkOfType)},
                                       {"box", reward.attribute("box").value()},
                                       {"chest", PictureFor(reward, "box", ChestOfBox)},
                                       {"artefact", reward.attribute("artefact").value()}});
    // A reward without a timeout reads as 0 and gets neither attribute. With 605 seconds, time is
    // "605" and the caption is 605 / 60 = 10 and 605 % 60 = 5, padded to "10:05".
    if (seconds > 0) {
        SetAttribute(use, "time", std::to_string(seconds));
        SetAttribute(use, "caption", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    }
    // The condition is false if the attribute is absent. Otherwise the chain use, in,
    // StandItemController, lootbox, Awards is added, with the reward's own name as the path.
    if (const pugi::xml_attribute location = reward.attribute("unlocks")) {
        const pugi::xml_node item = Append(Append(use, "in", {{"path", name}}), "StandItemController");
        Append(Append(item, "lootbox"), "Awards",
               {{"Type", "Puzzle"}, {"Value", location.value()}, {"Image", "Images/Artefacts/puzzle"}});
    }
}

/// One use of the row's template for each location. The rewards go into its object `holder`, or into the row itself.
std::string Rows(const Build& build, const pugi::xpath_node_set& rewards, const char* rowTemplate, const char* holder) {
    pugi::xml_document document;
    const pugi::xml_node root = Append(document, "template");
    // Maps a location to the node that takes its rewards. Rows are created at a location's first
    // reward, so rewards for A, B, A give a row A with two rewards, followed by a row B with one.
    std::map<std::string, pugi::xml_node> rows;
    for (const pugi::xpath_node& entry : rewards) {
        const std::string location = entry.node().attribute("location").value();
        if (!build.locations.contains(location)) continue;
        // For a new location the map creates a null node, which the test below recognises. It has
        // to be a reference, so that the node assigned there is found again by the location's
        // later rewards.
        pugi::xml_node& row = rows[location];
        if (!row) {
            row = Append(root, "use", {{"template", rowTemplate}, {"location", location}});
            // From here on the map holds the inner element instead of the `use`, so that rewards
            // land inside the holder.
            if (holder) row = Append(row, "in", {{"path", holder}});
        }
        AppendReward(row, entry.node());
    }
    return ToText(document, pugi::format_indent);
}

void WriteStands(Build& build, const fs::path& file) {
    pugi::xml_document stand;
    if (const pugi::xml_parse_result result = stand.load_string(ReadFile(file).c_str()); !result)
        throw std::runtime_error(result.description());
    const pugi::xpath_node_set rewards = stand.select_nodes("//reward");
    Check(build, rewards);
    build.output.Write(Rows(build, rewards, "Templates/Stands/Card", "Rewards"), "Templates/Stands/Cards.xml");
    build.output.Write(Rows(build, rewards, "Templates/Stands/Line", nullptr), "Templates/Stands/Lines.xml");
}

} // namespace

void AddStands(Build& build) {
    const fs::path file = build.options.source / "data/Images/Map/stand.xml";
    // Without the file there is no job, and neither template is written.
    if (fs::exists(file)) build.jobs.Add(file, [&build, file] { WriteStands(build, file); });
}

} // namespace art
