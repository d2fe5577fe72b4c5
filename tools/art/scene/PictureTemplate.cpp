#include "tools/art/scene/PictureTemplate.h"

#include "tools/art/scene/SceneMarkup.h"

#include <fmt/format.h>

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
        // In the differences mode `twins` names the canvas of the other half, and `half` is the tag of this one.
        const pugi::xml_node root = AddElement(document, "template", {{"twins", "None"}, {"half", "Background"}});
        const pugi::xml_node art = AddUse(
            root, "Templates/Level/Picture",
            {{"sprite", Sprite(layout.tiles.at(0))}, {"size", fmt::format("{} {}", layout.width, layout.height)}});
        picture = AddElement(art, "in", {{"path", "Items"}, {"tag", "${half}"}});
        for (const GroupLayout& group : layout.groups) {
            if (group.kind == "effect")
                AddEffect(group);
            else
                AddGroup(group);
        }
        for (const auto& [name, members] : scripts) AddScriptGroup(name, members);
        return ToText(document, pugi::format_indent);
    }

private:
    static std::string NameOf(const Piece& piece) { return std::filesystem::path(piece.file).stem(); }
    std::string Sprite(const Piece& piece) const { return "Images/" + layout.name + "/" + NameOf(piece); }

    /// A point of the drawing, whose y points down, as shares of the picture, whose y points up.
    std::string Anchor(double x, double y) const {
        return fmt::format("{:.6f} {:.6f}", x / layout.width, 1 - y / layout.height);
    }

    std::string Anchors(const Rect& area) const {
        return Anchor(area.x, area.Bottom()) + " " + Anchor(area.Right(), area.y);
    }

    /// Rules find only active objects, so what they are to show later begins transparent instead of switched off.
    pugi::xml_node AddPiece(const std::string& kind, const Piece& piece, bool hidden) const {
        const pugi::xml_node use =
            AddUse(picture, "Templates/Level/" + kind,
                   {{"name", NameOf(piece)}, {"sprite", Sprite(piece)}, {"anchors", Anchors(piece.area)}});
        if (hidden) AddElement(use, "Image", {{"color", "#ffffff00"}, {"takesHits", "false"}});
        return use;
    }

    /// A cover shows the very scenery that lies beneath it, so it can stay while what it covers is hidden.
    void AddGroup(const GroupLayout& group) {
        if (group.shading) AddPiece("Scenery", *group.shading, !group.ShownAtFirst());
        if (group.kind == "item")
            AddItem(group);
        else if (group.kind == "slot")
            AddSlot(group);
        else
            AddProp(group);
        if (group.screen) AddPiece("Scenery", *group.screen, false);
    }

    void AddItem(const GroupLayout& item) const {
        const pugi::xml_node use = AddPiece("Item", item.picture, item.Is("hidden"));
        AddElement(use, "PickItem",
                   {{"itemName", item.object.empty() ? item.id : item.object},
                    {"type", item.Is("hidden") ? "latent" : ""},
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

    void AddSlot(const GroupLayout& slot) const {
        AddUse(picture, "Templates/Level/Slot",
               {{"name", slot.id}, {"anchors", Anchors(slot.picture.area)}, {"wait", slot.Value("wait")}});
    }

    /// A group's members take their keypoints from one file, named after the group, in the order of the drawing.
    void JoinScriptGroup(pugi::xml_node use, const GroupLayout& prop) {
        const std::string name = prop.Value("script");
        AddElement(use, "AnimatedItemController",
                   {{"parent", name},
                    {"xmlPath", "Images/" + layout.name + "/" + name},
                    {"objectIndex", std::to_string(scripts[name].size())}});
        scripts[name].push_back(prop.id);
    }

    void AddScriptGroup(const std::string& name, const std::vector<std::string>& members) const {
        AddElement(AddElement(picture, "object", {{"name", name}}), "ScriptController",
                   {{"scriptObjects", fmt::format("{}", fmt::join(members, ", "))}});
    }

    void AddProp(const GroupLayout& prop) {
        const char* kind = prop.Is("entrance") ? "Entrance" : prop.Is("tap") ? "TappedProp" : "Scenery";
        const pugi::xml_node use = AddPiece(kind, prop.picture, prop.Is("hidden"));
        if (prop.Is("entrance"))
            AddElement(use, "PickItem", {{"itemName", prop.id}, {"type", prop.Is("hidden") ? "latent" : ""}});
        if (prop.data.contains("script")) JoinScriptGroup(use, prop);
        if (prop.data.contains("motion")) AddElement(use, "IdleMotion", {{"kind", Capitalised(prop.Value("motion"))}});
    }

    /// An effect is scaled, not resized, so it hangs on one point and keeps the drawing's units.
    void AddEffect(const GroupLayout& effect) const {
        const Rect& area = effect.picture.area;
        const std::string centre = Anchor(area.x + area.width / 2.0, area.y + area.height / 2.0);
        const pugi::xml_node use = AddUse(picture, "Templates/Effects/" + effect.Value("effect"),
                                          {{"name", effect.id},
                                           {"anchors", centre + " " + centre},
                                           {"size", fmt::format("{} {}", area.width, area.height)}});
        if (effect.Is("hidden")) AddElement(use, "ParticleEmitter", {{"enabled", "false"}});
    }

    const LocationLayout& layout;
    std::string routeStep;
    pugi::xml_document document;
    pugi::xml_node picture;
    std::map<std::string, std::vector<std::string>> scripts;
};

} // namespace

std::string PictureTemplate(const LocationLayout& layout, const std::string& routeStep) {
    return PictureWriter(layout, routeStep).Write();
}

} // namespace art
