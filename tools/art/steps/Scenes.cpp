/*
 * Writes the templates and scenes that follow from each finished layout, one job per location. The
 * layouts come from build.locations, so the first round of jobs must be over; the route, the
 * level's settings and the look-alikes are read from the source folder as each job runs.
 */
#include "tools/art/steps/Scenes.h"

#include "tools/art/scene/LevelTemplate.h"
#include "tools/art/scene/PictureTemplate.h"
#include "tools/art/steps/Locations.h"

#include <pugixml.hpp>

#include <set>

namespace art {

namespace {

/// The first step of the route that leads to the location; empty when none does.
std::string RouteStep(const fs::path& data, const std::string& location) {
    // A missing route file or location needs no check: pugixml hands back null nodes and
    // attributes, and the value of a null attribute is an empty string.
    pugi::xml_document route;
    route.load_file((data / "Images/Map/route.xml").c_str());
    return route.child("route").find_child_by_attribute("location", location.c_str()).attribute("step").value();
}

/// Which things the silhouette mode takes for one another, listed beside them.
LookAlikes LookAlikesOfObjects(const fs::path& source) {
    const fs::path objects = source / "art/objects", file = objects / "look-alikes.txt";
    std::set<std::string> names;
    for (const fs::path& object : FilesBelow(objects, ".svg")) names.insert(object.stem().string());
    return fs::exists(file) ? LookAlikes(ReadFile(file), file.string(), names) : LookAlikes();
}

// A location without a level file gets the defaults, the swap puzzle and 0 items to find, by the
// same null nodes as in RouteStep.
std::string LevelAsItsFileSays(const fs::path& data, const LocationLayout& layout, const LookAlikes& lookAlikes) {
    pugi::xml_document file;
    file.load_file((data / "Levels" / (layout.name + ".xml")).c_str());
    const pugi::xml_node level = file.child("scene");
    return LevelTemplate(layout, level.attribute("puzzle").as_string("swap"), level.attribute("items_to_find").as_int(),
                         lookAlikes);
}

void WriteScene(Build& build, const LocationLayout& layout) {
    const fs::path data = build.options.source / "data";
    const std::string step = RouteStep(data, layout.name);
    build.output.Write(PictureTemplate(layout, step), PictureTemplatePath(layout) + ".xml");
    if (layout.IsPanorama()) {
        build.output.Write(PanoramaTemplate(layout, step), PanoramaTemplatePath(layout) + ".xml");
        build.output.Write(LayersTemplate(layout, step), LayersTemplatePath(layout) + ".xml");
    }
    build.output.Write(LevelAsItsFileSays(data, layout, LookAlikesOfObjects(build.options.source)),
                       LevelTemplatePath(layout) + ".xml");
    const fs::path scene = "Scenes/" + layout.name + ".xml";
    // A scene written by hand in data/ takes precedence. AddData has already copied it to this
    // same path in the first round, and writing the plain one would replace it.
    if (!fs::exists(data / scene)) build.output.Write(PlainScene(layout), scene);
}

} // namespace

void AddScenes(Build& build) {
    for (const auto& [name, layout] : build.locations)
        build.jobs.Add(LocationSource(build, name), [&build, &layout = layout] { WriteScene(build, layout); });
}

} // namespace art
