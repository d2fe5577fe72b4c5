/*
 * Turns the game map into the menu's templates and gives each drawn location a round picture.
 * ReadGameMap makes one list in map order, and each template is a different walk over it. These
 * jobs belong after the first round: they look up build.locations to learn what is drawn, and read
 * the previews which that round has put in the output folder.
 */
#include "tools/art/steps/Map.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/steps/Locations.h"
#include "tools/art/svg/Markup.h"

#include <fmt/format.h>

#include <numbers>

namespace art {

namespace {

constexpr Cache::Format MedallionFormat{"medallion", 2};
constexpr int MedallionSize = 256;
constexpr double MapWidth = 2560;
constexpr double MapHeight = 1440;

struct MapLocation {
    std::string name;
    std::string title;
    /// From 1, in game-map order.
    size_t number;
    /// From the map's centre, as a scene writes it.
    std::string position;
    bool inCluster;
    // True when build.locations has an entry of this name; the map may list places that have no
    // drawing yet.
    bool drawn;
};

std::vector<MapLocation> ReadGameMap(const Build& build, const fs::path& file) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(file.c_str()); !parsed)
        throw std::runtime_error(parsed.description());
    std::vector<MapLocation> locations;
    for (const pugi::xml_node element : document.document_element().children("location")) {
        const std::string name = element.attribute("name").value();
        if (!element.attribute("mapPlace")) throw std::runtime_error(name + " has no mapPlace");
        const std::vector<double> place = Numbers(element.attribute("mapPlace"), 2);
        // The origin moves to the centre and y turns to point up: a mapPlace of 1580 and 420
        // becomes 1580 - 1280 = 300 and 720 - 420 = 300. The number is taken before the element is
        // added, so the first gets 1, and places not drawn are counted too.
        locations.push_back({name, element.attribute("readableTitle").value(), locations.size() + 1,
                             fmt::format("{} {}", place[0] - MapWidth / 2, MapHeight / 2 - place[1]),
                             element.attribute("inCluster").as_bool(), build.locations.contains(name)});
    }
    return locations;
}

void MakeMedallion(Build& build, const std::string& name) {
    const auto cut = [&](const fs::path& folder) {
        const Bitmap preview = LoadImage(build.options.output / "Images" / name / "preview.jpg");
        Bitmap medallion = preview.Resized(preview.Bounds(), MedallionSize, MedallionSize);
        Bitmap disc(MedallionSize, MedallionSize);
        constexpr double Radius = MedallionSize / 2.;
        const Bitmap::Context context = disc.Draw();
        cairo_arc(context.get(), Radius, Radius, Radius, 0, 2 * std::numbers::pi);
        cairo_fill(context.get());
        // DEST_IN keeps the picture where the disc is opaque and clears the corners; the disc's
        // colour plays no part, only its alpha.
        medallion.Paint(disc, CAIRO_OPERATOR_DEST_IN);
        SavePng(Patch(medallion), folder / "medallion.png");
    };
    // The preview comes from the finished location, so the location's fingerprint covers all that
    // the medallion is made from.
    const fs::path entry = build.cache.Get(MedallionFormat, LocationFingerprint(build, name), cut);
    build.output.Link(entry / "medallion.png", fs::path("Images") / name / "medallion.png");
}

// Extra attributes in `more` bring their own leading space, because they follow straight after the
// number.
std::string Use(std::string_view kind, const MapLocation& location, std::string_view more = "") {
    return fmt::format("  <use template=\"Templates/Menu/{}\" location=\"{}\" title=\"{}\" number=\"{}\"{}/>\n", kind,
                       location.name, location.title, location.number, more);
}

std::string Buttons(const std::vector<MapLocation>& locations, bool inCluster) {
    std::string uses;
    for (const MapLocation& location : locations)
        if (location.drawn && location.inCluster == inCluster)
            uses += Use("MapButton", location,
                        fmt::format(R"( position="{}" inCluster="{}")", location.position, inCluster));
    return uses;
}

/// The first location is open from the start.
std::string Mist(const std::vector<MapLocation>& locations) {
    // Unlike the buttons, the mist also covers places that are not drawn yet.
    std::string uses;
    for (const MapLocation& location : locations)
        if (location.number > 1)
            uses += fmt::format("  <use template=\"Templates/Menu/Mist\" name=\"Mist{}\" position=\"{}\"/>\n",
                                location.name, location.position);
    return uses;
}

std::string Carousel(const std::vector<MapLocation>& locations) {
    std::vector<std::string> names;
    std::string uses;
    for (const MapLocation& location : locations) {
        if (!location.drawn) continue;
        // Names and cards are gathered in the same pass, so the list in `cards` has the same
        // locations in the same order as the uses below it.
        names.push_back(location.name + "Card");
        uses += Use("LocationCard", location);
    }
    return fmt::format(R"(<use template="Templates/Menu/Carousel" cards="{}"><in path="Cards">)"
                       "\n{}</in></use>\n",
                       fmt::join(names, ", "), uses);
}

std::string ModePanel(const std::vector<MapLocation>& locations) {
    std::vector<std::string> previews;
    // A place that is not drawn leaves an empty item instead of being skipped, so that the
    // position in the list still agrees with the location's number: the third preview belongs to
    // number 3.
    for (const MapLocation& location : locations)
        previews.push_back(location.drawn ? "Images/" + location.name + "/preview" : "");
    return fmt::format("<use template=\"Templates/Menu/ModePanelLayout\" previews=\"{}\"/>\n",
                       fmt::join(previews, ", "));
}

void WriteTemplates(Build& build, const std::vector<MapLocation>& locations) {
    // The objects are taken by value so that an empty list can be replaced, such as the mist of a
    // map with a single location.
    const auto write = [&build](const std::string& name, std::string objects) {
        // A template needs at least one object.
        if (objects.empty()) objects = "<object hidden=\"true\"/>\n";
        build.output.Write("<template>\n" + objects + "</template>\n", "Templates/Menu/" + name + ".xml");
    };
    write("Derived/MapButtons", Buttons(locations, false));
    write("Derived/ClusterButtons", Buttons(locations, true));
    write("Derived/Mist", Mist(locations));
    write("Derived/Carousel", Carousel(locations));
    write("Derived/ModePanel", ModePanel(locations));
}

} // namespace

void AddMapFiles(Build& build) {
    const fs::path gameMap = build.options.source / "data/Images/Map/gamemap.xml";
    // Without a game map there is no menu to fill, so the medallions are left out as well.
    if (!fs::exists(gameMap)) return;
    build.jobs.Add(gameMap, [&build, gameMap] { WriteTemplates(build, ReadGameMap(build, gameMap)); });
    for (const auto& [name, layout] : build.locations)
        build.jobs.Add(LocationSource(build, name), [&build, &name = name] { MakeMedallion(build, name); });
}

} // namespace art
