#include "tools/art/scene/LevelTemplate.h"

#include "tools/art/scene/ItemRoles.h"
#include "tools/art/scene/SceneMarkup.h"

#include <fmt/core.h>

namespace art {

namespace {

std::string References(const std::string& canvas, const ItemRoles::Ids& ids) {
    std::string list;
    for (const std::string& id : ids) list += fmt::format("{}/{}/{}", list.empty() ? "" : ", ", canvas, id);
    return list;
}

void AddGroups(pugi::xml_node mode, const ItemRoles& roles, const std::string& canvas) {
    for (const auto& [name, members] : roles.groups)
        AddElement(mode, "exclusiveGroups", {{"Group", name}, {"GroupItems", References(canvas, members)}});
}

void AddFindMode(pugi::xml_node controller, const ItemRoles& roles) {
    const std::string canvas = "LevelCanvas";
    const pugi::xml_node mode = AddElement(controller, "GameLogicFind",
                                           {{"allActiveItems", References(canvas, roles.pool)},
                                            {"routeItems", References(canvas, roles.route)},
                                            {"needItems", References(canvas, roles.needed)},
                                            {"firstElements", References(canvas, roles.visits[0])},
                                            {"secondElements", References(canvas, roles.visits[1])},
                                            {"thirdElements", References(canvas, roles.visits[2])},
                                            {"fourthElements", References(canvas, roles.visits[3])}});
    AddGroups(mode, roles, canvas);
}

void AddPairMode(pugi::xml_node controller, const ItemRoles& roles) {
    AddElement(controller, "GameLogicController", {{"gameLogicFindPair", ".:GameLogicFindPair"}});
    AddElement(controller, "GameLogicFindPair", {{"allActiveItems", References("LevelCanvas", roles.pool)}});
}

} // namespace

std::string LevelTemplatePath(const LocationLayout& layout) {
    return "Templates/Locations/" + layout.name;
}

std::string PictureTemplatePath(const LocationLayout& layout) {
    return LevelTemplatePath(layout) + "Picture";
}

std::string LevelTemplate(const LocationLayout& layout) {
    pugi::xml_document document;
    const pugi::xml_node level =
        AddUse(AddElement(document, "template"), "Templates/Level",
               {{"picture", PictureTemplatePath(layout)}, {"size", fmt::format("{} {}", layout.width, layout.height)}});
    const pugi::xml_node controller = AddElement(level, "in", {{"path", "GameController"}});
    const ItemRoles roles(layout);
    AddFindMode(controller, roles);
    if (roles.hasPairs) AddPairMode(controller, roles);
    AddElement(AddElement(level, "in", {{"path", "RepositoryPanel"}}), "RepositoryCatcher",
               {{"slots", References("LevelCanvas", roles.slots)}});
    return ToText(document, pugi::format_indent);
}

std::string PlainScene(const LocationLayout& layout) {
    pugi::xml_document document;
    AddUse(AddElement(document, "scene"), LevelTemplatePath(layout));
    return ToText(document, pugi::format_indent);
}

} // namespace art
