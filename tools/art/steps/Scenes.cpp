#include "tools/art/steps/Scenes.h"

#include "tools/art/scene/LevelTemplate.h"
#include "tools/art/scene/PictureTemplate.h"
#include "tools/art/steps/Locations.h"

#include <pugixml.hpp>

namespace art {

namespace {

/// The first step of the route that leads to the location; empty when none does.
std::string RouteStep(const fs::path& data, const std::string& location) {
    pugi::xml_document route;
    route.load_file((data / "Images/Map/route.xml").c_str());
    return route.child("route").find_child_by_attribute("location", location.c_str()).attribute("step").value();
}

void WriteScene(Build& build, const LocationLayout& layout) {
    const fs::path data = build.options.source / "data";
    build.output.Write(PictureTemplate(layout, RouteStep(data, layout.name)), PictureTemplatePath(layout) + ".xml");
    build.output.Write(LevelTemplate(layout), LevelTemplatePath(layout) + ".xml");
    const fs::path scene = "Scenes/" + layout.name + ".xml";
    if (!fs::exists(data / scene)) build.output.Write(PlainScene(layout), scene);
}

} // namespace

void AddScenes(Build& build) {
    for (const auto& [name, layout] : build.locations)
        build.jobs.Add(LocationSource(build, name), [&build, &layout = layout] { WriteScene(build, layout); });
}

} // namespace art
