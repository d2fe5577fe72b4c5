/*
 * Saves a cut-up location as XML and reads it back, and finds what a group of a parallax layer
 * rests on. Writing and reading walk the same tree, a location node with its tiles and groups, and
 * rely on the same node and attribute names, so the two sides must change together. Groups keep
 * their order through the file, and Support depends on it, as it searches from the back.
 */
#include "tools/art/location/LocationLayout.h"

#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

namespace art {

namespace {

void WritePiece(pugi::xml_node node, const Piece& piece) {
    if (!piece.file.empty()) SetAttribute(node, "file", piece.file);
    node.append_attribute("x") = piece.area.x;
    node.append_attribute("y") = piece.area.y;
    node.append_attribute("width") = piece.area.width;
    node.append_attribute("height") = piece.area.height;
}

Piece ReadPiece(pugi::xml_node node) {
    const auto number = [&](const char* name) { return node.attribute(name).as_int(); };
    return {node.attribute("file").value(), {number("x"), number("y"), number("width"), number("height")}};
}

void WriteGroup(pugi::xml_node node, const GroupLayout& group) {
    SetAttribute(node, "id", group.id);
    SetAttribute(node, "class", group.kind);
    if (!group.object.empty()) SetAttribute(node, "object", group.object);
    if (!group.layer.empty()) {
        SetAttribute(node, "layer", group.layer);
        SetAttribute(node, "parallax", fmt::format("{}", group.parallax));
    }
    // The file keeps two decimals: a share of .504 reads back as .5, so a reloaded layout can
    // differ slightly from the one that was saved.
    if (group.screen) SetAttribute(node, "covered", fmt::format("{:.2f}", group.covered));
    if (group.kind == "item") SetAttribute(node, "night", fmt::format("{:.1f}", group.night));
    for (const auto& [name, value] : group.data) SetAttribute(node, ("data-" + name).c_str(), value);
    if (group.shading) WritePiece(node.append_child("shading"), *group.shading);
    WritePiece(node.append_child("picture"), group.picture);
    if (group.screen) WritePiece(node.append_child("screen"), *group.screen);
    if (group.changed) {
        pugi::xml_node changed = node.append_child("changed");
        WritePiece(changed, *group.changed);
        changed.append_attribute("seen") = group.changedSeen;
        WritePiece(changed.append_child("extent"), {"", group.changedExtent});
        WritePiece(changed.append_child("box"), {"", group.box});
        WritePiece(changed.append_child("changed-box"), {"", group.changedBox});
    }
}

GroupLayout ReadGroup(pugi::xml_node node) {
    GroupLayout group;
    group.id = node.attribute("id").value();
    group.kind = node.attribute("class").value();
    group.object = node.attribute("object").value();
    group.layer = node.attribute("layer").value();
    group.parallax = node.attribute("parallax").as_float();
    group.covered = node.attribute("covered").as_float();
    // Only items are written with this value. For other groups the fallback must be 255, the
    // default in GroupLayout, as a plain as_float() would give 0.
    group.night = node.attribute("night").as_float(255);
    group.data = DataAttributes(node);
    group.picture = ReadPiece(node.child("picture"));
    // The node is tested first because ReadPiece on a missing one still returns a piece, with no
    // file and a zero area, and the optional would then count as set.
    if (node.child("shading")) group.shading = ReadPiece(node.child("shading"));
    if (node.child("screen")) group.screen = ReadPiece(node.child("screen"));
    if (const pugi::xml_node changed = node.child("changed")) {
        group.changed = ReadPiece(changed);
        group.changedSeen = changed.attribute("seen").as_int();
        group.changedExtent = ReadPiece(changed.child("extent")).area;
        group.box = ReadPiece(changed.child("box")).area;
        group.changedBox = ReadPiece(changed.child("changed-box")).area;
    }
    return group;
}

} // namespace

// The group must be an element of `groups`, since it is recognised by its address. The search
// stops there, so each recursion moves strictly farther back and must end. With A at x 0 to 10, B
// at 5 to 15 and C at 12 to 20 in one layer, C misses A, finds B, and B leads to A. Edges that
// merely touch do not count as shared width.
const GroupLayout& LocationLayout::Support(const GroupLayout& group) const {
    const Rect& own = group.picture.area;
    for (const GroupLayout& other : groups) {
        if (&other == &group) break;
        const Rect& behind = other.picture.area;
        if (other.layer == group.layer && own.x < behind.Right() && behind.x < own.Right()) return Support(other);
    }
    return group;
}

std::string LayoutToXml(const LocationLayout& layout) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("location");
    SetAttribute(root, "name", layout.name);
    root.append_attribute("width") = layout.width;
    root.append_attribute("height") = layout.height;
    for (const Piece& tile : layout.tiles) WritePiece(root.append_child("tile"), tile);
    for (const GroupLayout& group : layout.groups) WriteGroup(root.append_child("group"), group);
    return ToText(document, pugi::format_indent);
}

LocationLayout LayoutFromXml(const std::string& text) {
    pugi::xml_document document;
    // Only text that does not parse is refused here; an absent number reads as 0 and an absent
    // name as empty.
    if (!document.load_string(text.c_str())) throw std::runtime_error("the layout is damaged");
    const pugi::xml_node root = document.child("location");
    LocationLayout layout;
    layout.name = root.attribute("name").value();
    layout.width = root.attribute("width").as_int();
    layout.height = root.attribute("height").as_int();
    for (const pugi::xml_node tile : root.children("tile")) layout.tiles.push_back(ReadPiece(tile));
    for (const pugi::xml_node group : root.children("group")) layout.groups.push_back(ReadGroup(group));
    return layout;
}

} // namespace art
