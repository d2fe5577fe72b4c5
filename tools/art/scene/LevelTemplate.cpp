/*
 * Writes the markup of a location's level: one use of the shared template, with elements for the
 * game modes put into its controller. The item roles are worked out once, and the functions for
 * the modes turn their ids into references to objects on a canvas. The search mode must be written
 * before the look-alikes, which go inside its element. Everything is appended to one document,
 * which becomes text at the end.
 */
#include "tools/art/scene/LevelTemplate.h"

#include "tools/art/scene/ItemRoles.h"
#include "tools/art/scene/PictureTemplate.h"
#include "tools/art/scene/SceneMarkup.h"
#include "tools/art/scene/VisitLists.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace art {

namespace {

// Ids a and b on LevelCanvas become "LevelCanvas/a, LevelCanvas/b". No ids give an empty string,
// and AddElement then leaves the attribute out.
std::string References(const std::string& canvas, const ItemRoles::Ids& ids) {
    std::string list;
    for (const std::string& id : ids) list += fmt::format("{}/{}/{}", list.empty() ? "" : ", ", canvas, id);
    return list;
}

void AddGroups(pugi::xml_node mode, const ItemRoles& roles, const std::string& canvas) {
    // Pairs come along here too, under names that begin with "pair-". The map keeps the output
    // sorted by name.
    for (const auto& [name, members] : roles.groups)
        AddElement(mode, "exclusiveGroups", {{"Group", name}, {"GroupItems", References(canvas, members)}});
}

/// The items of each set of look-alikes that the silhouette mode may ask, where the location has two different ones.
void AddLookAlikes(pugi::xml_node mode, const LocationLayout& layout, const ItemRoles& roles,
                   const LookAlikes& lookAlikes, const std::string& canvas) {
    for (const std::vector<std::string>& set : lookAlikes.Sets()) {
        ItemRoles::Ids members;
        std::vector<std::string> objects;
        for (const GroupLayout& item : layout.groups) {
            if (std::ranges::count(roles.pool, item.id) == 0 || item.Is("no-contour") ||
                std::ranges::count(set, item.object) == 0)
                continue;
            members.push_back(item.id);
            if (std::ranges::count(objects, item.object) == 0) objects.push_back(item.object);
        }
        // Copies of one object are not look-alikes of each other: two spoons alone write nothing,
        // while two spoons and a fork list all three items.
        if (objects.size() > 1) AddElement(mode, "lookAlikes", {{"Items", References(canvas, members)}});
    }
}

void AddFindMode(pugi::xml_node controller, const ItemRoles& roles, const std::array<ItemRoles::Ids, 4>& visits) {
    const std::string canvas = "LevelCanvas";
    const pugi::xml_node mode = AddElement(controller, "GameLogicFind",
                                           {{"allActiveItems", References(canvas, roles.pool)},
                                            {"routeItems", References(canvas, roles.route)},
                                            {"needItems", References(canvas, roles.needed)},
                                            {"firstElements", References(canvas, visits[0])},
                                            {"secondElements", References(canvas, visits[1])},
                                            {"thirdElements", References(canvas, visits[2])},
                                            {"fourthElements", References(canvas, visits[3])}});
    AddGroups(mode, roles, canvas);
}

void AddPairMode(pugi::xml_node controller, const ItemRoles& roles) {
    AddElement(controller, "GameLogicController", {{"gameLogicFindPair", ".:GameLogicFindPair"}});
    AddElement(controller, "GameLogicFindPair", {{"allActiveItems", References("LevelCanvas", roles.pool)}});
}

/// Overlapping strips of the picture, each a little wider than a half's view; the random differences lie in one.
std::string FocusRectangles(const LocationLayout& layout) {
    // A flat picture of 1600 by 900 gives strips 1125 wide at 0 and 475; a panorama of 3000 by
    // 1200 gives strips 1500 wide at 0, 500, 1000 and 1500. Multiplying before dividing keeps the
    // rounding small and lets the last strip end exactly at the right edge.
    const int width = std::min(layout.width, layout.height * 5 / 4);
    const int count = layout.IsPanorama() ? 4 : 2;
    std::string list;
    for (int strip = 0; strip < count; ++strip)
        list += fmt::format("{}{} 0 {} {}", list.empty() ? "" : ", ", (layout.width - width) * strip / (count - 1),
                            width, layout.height);
    return list;
}

void AddDifferencesMode(pugi::xml_node controller, const LocationLayout& layout, const ItemRoles& roles) {
    const std::string canvas = "LevelCanvasRight";
    const std::array<ItemRoles::Ids, 4> visits = DifferenceLists(layout, roles);
    // Things too small to tell apart in a half stay alike in both.
    const ItemRoles::Ids pool = DifferencePool(layout, roles);
    // Both halves list the same pool, but the visits and groups name items on the right canvas
    // alone.
    const pugi::xml_node mode = AddElement(controller, "GameLogicDifference",
                                           {{"levelRight", References(canvas, pool)},
                                            {"levelLeft", References("LevelCanvasLeft", pool)},
                                            {"firstElements", References(canvas, visits[0])},
                                            {"secondElements", References(canvas, visits[1])},
                                            {"thirdElements", References(canvas, visits[2])},
                                            {"fourthElements", References(canvas, visits[3])},
                                            {"rects", FocusRectangles(layout)}});
    AddGroups(mode, roles, canvas);
}

/// The puzzle's picture for each pass, all 16:9: first the middle at full height, then closer views.
std::string PassRectangles(const LocationLayout& layout) {
    struct View {
        double heightShare, fromLeft, fromBottom;
    };
    // For a picture of 1920 by 1080 the first view is all of it. The others are 1536 by 864, which
    // leaves 384 by 216 free to shift them in. The last starts at 0.3 of 384 and 0.7 of 216, so it
    // reads "115 151 1536 864".
    constexpr std::array<View, 4> views{{{1, 0.5, 0}, {0.8, 0, 0}, {0.8, 1, 0.3}, {0.8, 0.3, 0.7}}};
    std::string list;
    for (const View& view : views) {
        const double height = layout.height * view.heightShare;
        const double width = std::min<double>(layout.width, height * 16 / 9);
        list += fmt::format("{}{:.0f} {:.0f} {:.0f} {:.0f}", list.empty() ? "" : ", ",
                            (layout.width - width) * view.fromLeft, (layout.height - height) * view.fromBottom, width,
                            height);
    }
    return list;
}

void AddPuzzleMode(pugi::xml_node controller, const LocationLayout& layout, const ItemRoles& roles,
                   const std::string& variant) {
    // Any other word would pass for "turn", which is the variant that sets neither flag below, so
    // it is stopped here.
    if (variant != "swap" && variant != "turn" && variant != "both")
        throw std::runtime_error("the level file's puzzle=\"" + variant + "\" must be swap, turn or both");
    // Only the first tile lends its name, without directory and extension. A layout with no tiles
    // throws here.
    const std::string background = std::filesystem::path(layout.tiles.at(0).file).stem();
    const pugi::xml_node mode = AddElement(controller, "GameLogicPuzzle",
                                           {{"rects", PassRectangles(layout)},
                                            {"isSwapable", variant == "swap" ? "true" : ""},
                                            {"isSwapableAndRotating", variant == "both" ? "true" : ""},
                                            {"fonTexturesList", "Images/" + layout.name + "/" + background}});
    AddGroups(mode, roles, "LevelCanvas");
}

void AddPanorama(pugi::xml_node level, const LocationLayout& layout) {
    const pugi::xml_node panel = AddElement(level, "in", {{"path", "LevelCanvas/LevelPanel"}});
    AddElement(panel, "ScrollView", {{"clamped", "false"}});
    AddElement(panel, "PanoramaScrollingManager",
               {{"scrollPanel", "BackgroundArt"}, {"center", "."}, {"sizeBG", PictureSize(layout)}});
    // The layers template is used only when some group has a layer, and it goes into the canvas
    // itself rather than into the panel above.
    if (std::ranges::any_of(layout.groups, [](const GroupLayout& group) { return !group.layer.empty(); }))
        AddUse(AddElement(level, "in", {{"path", "LevelCanvas"}}), LayersTemplatePath(layout));
}

} // namespace

// The other three paths add a suffix to this one, so a location named Attic has AtticPicture,
// AtticPanorama and AtticLayers beside it.
std::string LevelTemplatePath(const LocationLayout& layout) {
    return "Templates/Locations/" + layout.name;
}

std::string PictureTemplatePath(const LocationLayout& layout) {
    return LevelTemplatePath(layout) + "Picture";
}

std::string PanoramaTemplatePath(const LocationLayout& layout) {
    return LevelTemplatePath(layout) + "Panorama";
}

std::string LayersTemplatePath(const LocationLayout& layout) {
    return LevelTemplatePath(layout) + "Layers";
}

std::string LevelTemplate(const LocationLayout& layout, const std::string& puzzle, int firstListLength,
                          const LookAlikes& lookAlikes) {
    pugi::xml_document document;
    // The `half` parameter gets the flat picture even where the level itself shows a panorama.
    const pugi::xml_node level =
        AddUse(AddElement(document, "template"), "Templates/Level",
               {{"picture", layout.IsPanorama() ? PanoramaTemplatePath(layout) : PictureTemplatePath(layout)},
                {"half", PictureTemplatePath(layout)},
                {"size", PictureSize(layout)}});
    const pugi::xml_node controller = AddElement(level, "in", {{"path", "GameController"}});
    const ItemRoles roles(layout);
    // If the first visit's list is empty or the length is 0 or less, the lists stay as the layout
    // gives them. Otherwise they are filled up, and a visit that already lists two look-alikes
    // throws.
    AddFindMode(controller, roles, VisitLists(layout, roles, firstListLength, lookAlikes));
    // Finds the element that AddFindMode has just added. Called earlier, child() would return an
    // empty node, and pugixml would drop the additions without an error.
    AddLookAlikes(controller.child("GameLogicFind"), layout, roles, lookAlikes, "LevelCanvas");
    if (roles.hasPairs) AddPairMode(controller, roles);
    AddDifferencesMode(controller, layout, roles);
    AddPuzzleMode(controller, layout, roles, puzzle);
    if (layout.IsPanorama()) AddPanorama(level, layout);
    AddElement(AddElement(level, "in", {{"path", "RepositoryPanel"}}), "RepositoryCatcher",
               {{"slots", References("LevelCanvas", roles.slots)}});
    return ToText(document, pugi::format_indent);
}

std::string PlainScene(const LocationLayout& layout) {
    pugi::xml_document document;
    // Needs only the layout's name, since the level template holds all the rest.
    AddUse(AddElement(document, "scene"), LevelTemplatePath(layout));
    return ToText(document, pugi::format_indent);
}

} // namespace art
