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

double MiddleX(const Rect& area) {
    return area.x + area.width / 2.0;
}

/// In a flat picture the pieces hang on their anchors. In a panorama they have places and sizes, which the game moves.
enum class Shape { Flat, Panorama };

class PictureWriter final {
public:
    PictureWriter(const LocationLayout& layout, std::string routeStep, Shape shape)
        : layout(layout), routeStep(std::move(routeStep)), shape(shape) {
        // In the differences mode `twins` names the canvas of the other half, and `half` is the tag of this one.
        root = AddElement(document, "template", {{"twins", "None"}, {"half", "Background"}});
    }

    std::string WritePicture() {
        const bool tiled = layout.IsPanorama();
        const pugi::xml_node art =
            AddUse(root, "Templates/Level/Picture",
                   {{"sprite", tiled ? "" : Sprite(layout.tiles.at(0))}, {"size", PictureSize(layout)}});
        picture = AddElement(art, "in", {{"path", "Items"}, {"tag", "${half}"}});
        if (tiled) AddTiles();
        for (const GroupLayout& group : layout.groups)
            if (shape == Shape::Flat || group.layer.empty()) AddGroup(group);
        return Finish();
    }

    std::string WriteLayers() {
        std::map<std::string, pugi::xml_node> panels;
        for (const GroupLayout& group : layout.groups) {
            if (group.layer.empty()) continue;
            pugi::xml_node& panel = panels[group.layer];
            if (!panel) {
                const pugi::xml_node layer = AddUse(root, "Templates/Level/ParallaxLayer",
                                                    {{"name", group.layer},
                                                     {"parallax", fmt::format("{}", group.parallax)},
                                                     {"pictureSize", PictureSize(layout)}});
                panel = AddElement(layer, "in", {{"path", "Items"}});
            }
            picture = panel;
            AddGroup(group);
        }
        return Finish();
    }

private:
    std::string Finish() const {
        for (const auto& [name, members] : scripts) AddScriptGroup(name, members);
        return ToText(document, pugi::format_indent);
    }

    static std::string NameOf(const Piece& piece) { return std::filesystem::path(piece.file).stem(); }
    std::string Sprite(const Piece& piece) const { return "Images/" + layout.name + "/" + NameOf(piece); }

    /// A point of the drawing, whose y points down, as shares of the picture, whose y points up.
    std::string Anchor(double x, double y) const {
        return fmt::format("{:.6f} {:.6f}", x / layout.width, 1 - y / layout.height);
    }

    /// From the middle of a panorama. The game spreads a layer out by its speed, so what belongs together there is
    /// drawn closer by as much.
    std::string Position(const Rect& area) const {
        double x = MiddleX(area);
        if (current && !current->layer.empty()) {
            const double fixed = MiddleX(layout.Support(*current).picture.area);
            x = fixed + (x - fixed) / current->LayerSpeed();
        }
        return fmt::format("{:.2f} {:.2f}", x - layout.width / 2.0, (layout.height - area.height) / 2.0 - area.y);
    }

    pugi::xml_node Place(pugi::xml_node use, const Rect& area) const {
        if (shape == Shape::Flat) {
            SetAttribute(use, "anchors", Anchor(area.x, area.Bottom()) + " " + Anchor(area.Right(), area.y));
        } else {
            SetAttribute(use, "position", Position(area));
            SetAttribute(use, "size", fmt::format("{} {}", area.width, area.height));
        }
        return use;
    }

    /// The tiles take the taps and drags, since a panorama scrolls on beyond the picture's own rectangle.
    void AddTiles() const {
        for (const Piece& tile : layout.tiles)
            AddElement(AddPiece("Scenery", tile, false), "Image", {{"takesHits", "true"}});
    }

    /// Rules find only active objects, so what they are to show later begins transparent instead of switched off.
    pugi::xml_node AddPiece(const std::string& kind, const Piece& piece, bool hidden) const {
        const pugi::xml_node use =
            Place(AddUse(picture, "Templates/Level/" + kind, {{"name", NameOf(piece)}, {"sprite", Sprite(piece)}}),
                  piece.area);
        if (hidden) AddElement(use, "Image", {{"color", "#ffffff00"}, {"takesHits", "false"}});
        return use;
    }

    /// A cover shows the very scenery that lies beneath it, so it can stay while what it covers is hidden.
    void AddGroup(const GroupLayout& group) {
        current = &group;
        if (group.kind == "effect") return AddEffect(group);
        if (group.shading) AddPiece("Scenery", *group.shading, !group.ShownAtFirst());
        if (group.kind == "item")
            AddItem(group);
        else if (group.kind == "slot")
            AddSlot(group);
        else
            AddProp(group);
        if (group.changed) AddChangedLook(*group.changed);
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

    /// The differences mode shows it, in the half whose twin it makes invisible, in place of the item.
    void AddChangedLook(const Piece& look) const { SetAttribute(AddPiece("Scenery", look, false), "hidden", "true"); }

    void AddSlot(const GroupLayout& slot) const {
        Place(AddUse(picture, "Templates/Level/Slot", {{"name", slot.id}, {"wait", slot.Value("wait")}}),
              slot.picture.area);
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
        if (prop.data.contains("motion"))
            AddElement(use, "IdleMotion", {{"kind", Capitalised(prop.Value("motion"))}, {"ambient", "true"}});
    }

    /// An effect is scaled, not resized, so it hangs on one point and keeps the drawing's units.
    void AddEffect(const GroupLayout& effect) const {
        const Rect& area = effect.picture.area;
        const std::string centre = Anchor(MiddleX(area), area.y + area.height / 2.0);
        const bool flat = shape == Shape::Flat;
        const pugi::xml_node use = AddUse(picture, "Templates/Effects/" + effect.Value("effect"),
                                          {{"name", effect.id},
                                           {"anchors", flat ? centre + " " + centre : ""},
                                           {"position", flat ? "" : Position(area)},
                                           {"size", fmt::format("{} {}", area.width, area.height)}});
        if (effect.Is("hidden")) AddElement(use, "ParticleEmitter", {{"enabled", "false"}});
    }

    const LocationLayout& layout;
    std::string routeStep;
    Shape shape;
    pugi::xml_document document;
    pugi::xml_node root;
    /// Where pieces are added, and the group that they belong to.
    pugi::xml_node picture;
    const GroupLayout* current = nullptr;
    std::map<std::string, std::vector<std::string>> scripts;
};

} // namespace

std::string PictureTemplate(const LocationLayout& layout, const std::string& routeStep) {
    return PictureWriter(layout, routeStep, Shape::Flat).WritePicture();
}

std::string PanoramaTemplate(const LocationLayout& layout, const std::string& routeStep) {
    return PictureWriter(layout, routeStep, Shape::Panorama).WritePicture();
}

std::string LayersTemplate(const LocationLayout& layout, const std::string& routeStep) {
    return PictureWriter(layout, routeStep, Shape::Panorama).WriteLayers();
}

std::string PictureSize(const LocationLayout& layout) {
    return fmt::format("{} {}", layout.width, layout.height);
}

} // namespace art
