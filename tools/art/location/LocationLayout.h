#pragma once

#include "tools/art/image/Rect.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace art {

/// One image file of a location, and where it goes. One pixel of the file is one unit of the location.
struct Piece {
    std::string file; ///< inside Images/<location>/, with its extension
    Rect area;        ///< from the location's top left, y down; on a panorama it may reach past either side
};

/// A marked group of a location. Its pieces are drawn in the order shading, picture, screen.
struct GroupLayout {
    std::string id;
    std::string kind;   ///< its class: item, prop, slot or effect
    std::string object; ///< the first object that it uses, which is an item's text key; may be empty
    std::string layer;  ///< the id of its parallax layer; empty in the room itself
    float parallax = 0; ///< how much faster than the room that layer moves

    Piece picture; ///< an effect has no file, only the square around its circle
    std::optional<Piece> shading;
    std::optional<Piece> screen;
    float covered = 0; ///< the share of the picture that the screen hides
    /// How plainly an item's outline stands out of its surroundings in the night mode, 0 to 255 (see NightContrast).
    float night = 255;
    /// How the item looks in the half of the differences mode that has it changed, cover and shadow included.
    std::optional<Piece> changed;
    int changedSeen = 0; ///< pixels of a half on the smallest screen where it differs plainly from the item as it is
    Rect changedExtent;  ///< around the pixels of the picture that differ
    Rect box;            ///< around what is seen of the item as it is, once it has a change
    Rect changedBox;     ///< the same of its changed look

    std::map<std::string, std::string> data; ///< its data-* attributes, named without "data-"

    /// Empty when the group has no such attribute.
    std::string Value(const std::string& name) const { return data.contains(name) ? data.at(name) : ""; }
    bool Is(const std::string& flag) const { return data.contains(flag) && data.at(flag) == "true"; }
    bool ShownAtFirst() const { return (kind == "item" || kind == "prop") && !Is("hidden"); }

    /// How much faster than the room its layer moves, as the game works it out; 1 in the room itself.
    double LayerSpeed() const { return layer.empty() ? 1 : (parallax + 1.0) * 1.1; }
};

/// All that is known about a location once it has been cut up, apart from the pixels.
struct LocationLayout {
    std::string name;
    int width = 0, height = 0;
    std::vector<Piece> tiles;        ///< the background; the tiles of a panorama overlap
    std::vector<GroupLayout> groups; ///< from back to front

    bool IsPanorama() const { return width > 2 * height; }

    /// What a group of a parallax layer rests on: the first group of its layer behind it that shares some of its
    /// width, followed down, or else the group itself. The game keeps the two together as the layer moves.
    const GroupLayout& Support(const GroupLayout& group) const;
};

std::string LayoutToXml(const LocationLayout& layout);
LocationLayout LayoutFromXml(const std::string& text);

} // namespace art
