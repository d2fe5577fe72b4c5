#include "tools/art/location/MovingCover.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Screen.h"

#include <fmt/core.h>

#include <algorithm>

namespace art {

namespace {

/// The widest screen that a panorama is seen on, as its width over its height; a phone held sideways is about 2.2.
constexpr double WidestScreen = 2.4;

/// Pixels at least this opaque hide what is behind them.
constexpr float Solid = .5f;

/// The least and the most that a group lies to the right of its place as drawn, in the room's units, while it is on
/// screen. A group of a parallax layer keeps its place beside its support, and the two stand as drawn when the support
/// is in the middle of the view: with the support w to one side of the middle, the layer lies (1 - 1 / speed) w
/// farther that way than the room does.
std::pair<double, double> Shifts(const LocationLayout& layout, const GroupLayout& group) {
    if (group.layer.empty()) return {0, 0};
    const double halfView = WidestScreen / (1 - LargestPanelShare) * layout.height / 2;
    const Rect& area = group.picture.area;
    const Rect& support = layout.Support(group).picture.area;
    const double middle = support.x + support.width / 2.0;
    const double share = 1 - 1 / group.LayerSpeed();
    return {share * (-halfView - (area.Right() - middle)), share * (halfView - (area.x - middle))};
}

/// For each row of a piece, the leftmost and the rightmost solid pixel; empty rows are left at (1, 0).
std::vector<std::pair<int, int>> SolidRows(const Piece& piece, const fs::path& folder) {
    const Bitmap pixels = LoadImage(folder / piece.file);
    std::vector<std::pair<int, int>> rows(size_t(piece.area.height), {1, 0});
    for (int y = 0; y < piece.area.height; ++y)
        for (int x = 0; x < piece.area.width; ++x) {
            if (pixels.At(x, y).a < Solid) continue;
            auto& [left, right] = rows[size_t(y)];
            if (left > right) left = piece.area.x + x;
            right = piece.area.x + x;
        }
    return rows;
}

/// Whether, at some shift from `least` to `most`, a solid pixel of the front comes onto a solid pixel of the item, or
/// onto it a whole turn to either side.
bool CanCover(const Rect& front, const std::vector<std::pair<int, int>>& frontRows, const Rect& item,
              const std::vector<std::pair<int, int>>& itemRows, double least, double most, int turn) {
    for (int y = std::max(front.y, item.y); y < std::min(front.Bottom(), item.Bottom()); ++y) {
        const auto [frontLeft, frontRight] = frontRows[size_t(y - front.y)];
        const auto [itemLeft, itemRight] = itemRows[size_t(y - item.y)];
        if (frontLeft > frontRight || itemLeft > itemRight) continue;
        for (const int round : {-turn, 0, turn})
            if (frontLeft + least + round <= itemRight && itemLeft <= frontRight + most + round) return true;
    }
    return false;
}

} // namespace

std::vector<std::string> CoversOnTheMove(const LocationLayout& layout, const fs::path& folder) {
    if (!layout.IsPanorama()) return {};
    std::vector<std::string> layers{""}; // from the back, the room first
    for (const GroupLayout& group : layout.groups)
        if (std::find(layers.begin(), layers.end(), group.layer) == layers.end()) layers.push_back(group.layer);
    const auto depth = [&](const GroupLayout& group) {
        return std::find(layers.begin(), layers.end(), group.layer) - layers.begin();
    };
    std::vector<std::string> faults;
    for (const GroupLayout& item : layout.groups) {
        if (item.kind != "item") continue;
        const auto [itemLeast, itemMost] = Shifts(layout, item);
        std::vector<std::pair<int, int>> itemRows;
        for (const GroupLayout& front : layout.groups) {
            if (front.kind == "effect" || depth(front) <= depth(item)) continue;
            const Rect& area = front.picture.area;
            if (area.y >= item.picture.area.Bottom() || item.picture.area.y >= area.Bottom()) continue;
            if (itemRows.empty()) itemRows = SolidRows(item.picture, folder);
            const auto [least, most] = Shifts(layout, front);
            if (CanCover(area, SolidRows(front.picture, folder), item.picture.area, itemRows, least - itemMost,
                         most - itemLeast, layout.width))
                faults.push_back(fmt::format("{} of the layer {} can come in front of {} as the view goes round",
                                             front.id, front.layer, item.id));
        }
    }
    return faults;
}

} // namespace art
