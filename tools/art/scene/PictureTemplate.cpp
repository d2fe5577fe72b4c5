#include "tools/art/scene/PictureTemplate.h"

#include "tools/art/scene/SceneMarkup.h"

#include <fmt/core.h>

#include <filesystem>

namespace art {

namespace {

std::string Capitalised(std::string word) {
    if (!word.empty()) word[0] = static_cast<char>(std::toupper(word[0]));
    return word;
}

class PictureWriter final {
public:
    PictureWriter(const LocationLayout& layout, std::string routeStep)
        : layout(layout), routeStep(std::move(routeStep)) {}

    std::string Write() {
        // `twins` names the canvas of the other half in the differences mode.
        const pugi::xml_node root = AddElement(document, "template", {{"twins", "None"}});
        picture = AddUse(
            root, "Templates/Level/Picture",
            {{"sprite", Sprite(layout.tiles.at(0))}, {"size", fmt::format("{} {}", layout.width, layout.height)}});
        for (const GroupLayout& group : layout.groups) {
            if (group.kind == "effect")
                AddEffect(group);
            else
                AddGroup(group);
        }
        return ToText(document, pugi::format_indent);
    }

private:
    static std::string NameOf(const Piece& piece) { return std::filesystem::path(piece.file).stem(); }
    std::string Sprite(const Piece& piece) const { return "Images/" + layout.name + "/" + NameOf(piece); }

    /// A point of the drawing, whose y points down, as shares of the picture, whose y points up.
    std::string Anchor(double x, double y) const {
        return fmt::format("{:.6f} {:.6f}", x / layout.width, 1 - y / layout.height);
    }

    pugi::xml_node AddPiece(const std::string& kind, const Piece& piece, bool hidden) const {
        const Rect& area = piece.area;
        return AddUse(picture, "Templates/Level/" + kind,
                      {{"name", NameOf(piece)},
                       {"sprite", Sprite(piece)},
                       {"anchors", Anchor(area.x, area.Bottom()) + " " + Anchor(area.Right(), area.y)},
                       {"hidden", hidden ? "true" : ""}});
    }

    /// A cover shows the very scenery that lies beneath it, so it can stay while what it covers is hidden.
    void AddGroup(const GroupLayout& group) const {
        if (group.shading) AddPiece("Scenery", *group.shading, !group.ShownAtFirst());
        if (group.kind == "item")
            AddItem(group);
        else if (group.kind == "slot")
            SetAttribute(AddPiece("Slot", group.picture, group.Is("hidden")), "wait", group.Value("wait"));
        else
            AddProp(group);
        if (group.screen) AddPiece("Scenery", *group.screen, false);
    }

    void AddItem(const GroupLayout& item) const {
        const pugi::xml_node use = AddPiece("Item", item.picture, item.Is("hidden"));
        AddElement(use, "PickItem",
                   {{"itemName", item.object.empty() ? item.id : item.object},
                    {"diffPair", "?/${twins}/" + item.id},
                    {"group", item.Value("pair")},
                    {"routeStep", item.Is("route") ? routeStep : ""},
                    {"repoID", item.Is("key") ? item.id : ""},
                    {"particle", item.Is("sparkle") ? "Sparkle" : ""},
                    {"isHidden", item.Value("hidden")},
                    {"isCollectible", item.Value("collectible")},
                    {"isPrime", item.Value("prime")},
                    {"noContour", item.Value("no-contour")},
                    {"noNight", item.Value("no-night")},
                    {"fromPass", item.Value("from-pass")},
                    {"untilPass", item.Value("until-pass")}});
        if (item.Is("sparkle")) AddUse(use, "Templates/Effects/Sparkle");
    }

    void AddProp(const GroupLayout& prop) const {
        const pugi::xml_node use =
            AddPiece(prop.Is("entrance") ? "Entrance" : "Scenery", prop.picture, prop.Is("hidden"));
        if (prop.data.contains("motion")) AddElement(use, "IdleMotion", {{"kind", Capitalised(prop.Value("motion"))}});
    }

    /// An effect is scaled, not resized, so it hangs on one point and keeps the drawing's units.
    void AddEffect(const GroupLayout& effect) const {
        const Rect& area = effect.picture.area;
        const std::string centre = Anchor(area.x + area.width / 2.0, area.y + area.height / 2.0);
        AddUse(picture, "Templates/Effects/" + effect.Value("effect"),
               {{"name", effect.id},
                {"anchors", centre + " " + centre},
                {"size", fmt::format("{} {}", area.width, area.height)},
                {"hidden", effect.Value("hidden")}});
    }

    const LocationLayout& layout;
    std::string routeStep;
    pugi::xml_document document;
    pugi::xml_node picture;
};

} // namespace

std::string PictureTemplate(const LocationLayout& layout, const std::string& routeStep) {
    return PictureWriter(layout, routeStep).Write();
}

} // namespace art
