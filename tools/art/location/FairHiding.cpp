#include "tools/art/location/FairHiding.h"

#include "tools/art/location/Changes.h"
#include "tools/art/location/Screen.h"

#include <fmt/core.h>

#include <cmath>

namespace art {

namespace {

/// Nothing is smaller than this many pixels across on a screen of 1280 x 720.
constexpr float SmallestOnScreen = 24;
constexpr int SideMargin = 80;
constexpr int TopMargin = 120;
constexpr float MostCovered = .5f;

/// A change must differ plainly over at least this many pixels of a half on the smallest screen, a patch of about
/// 9 x 9. Flips of nearly symmetric things, whose highlights and shading alone move, stay well below it.
constexpr int LeastSeen = 80;

/// A thing that a half shows, as it is or changed, is at least this large there: an area of 24 x 24 pixels, and this
/// far across.
constexpr float LeastHalfArea = 24 * 24;
constexpr float LeastHalfSide = 15;

/// How far a changed look may reach past the item's own place.
constexpr int ChangeReach = 24;

/// Below this, a thing is lost in the night mode's moonlight (see NightContrast). The dark things that players could
/// not find at night without zooming, on the Cellar's dark walls and in the Clock Tower, fall below it, and so does a
/// carrot whose colour was its only cue, while more than nine in ten of the things of the rooms that read well by night
/// lie above.
constexpr float LeastNightContrast = 14.5f;

/// A picture's rectangle is larger than the thing by its transparent margin and its smoothed rim.
constexpr int Rim = 2;

void AddUnfairChange(const LocationLayout& layout, const GroupLayout& item, std::vector<std::string>& faults) {
    const Rect& extent = item.changedExtent;
    if (item.changedSeen < LeastSeen)
        faults.push_back(fmt::format("{}'s change ({}) shows in only {} pixels of a half", item.id,
                                     item.Value("change"), item.changedSeen));
    const float scale = PixelsPerUnitInAHalf(layout);
    for (const Rect& box : {item.box, item.changedBox})
        if (!LargeEnoughInAHalf(box, scale))
            faults.push_back(fmt::format("{} is too small to change ({}): {:.0f} x {:.0f} pixels in a half", item.id,
                                         item.Value("change"), box.width * scale, box.height * scale));
    const Rect place = item.picture.area.Grown(ChangeReach);
    if (extent.Within(place) != extent)
        faults.push_back(fmt::format("{}'s change reaches out of its place, to x {} to {} and y {} to {}", item.id,
                                     extent.x, extent.Right(), extent.y, extent.Bottom()));
    // Places may overlap already; the change must not take more of another's.
    const auto overlap = [](const Rect& one, const Rect& other) {
        const Rect common = one.Within(other);
        return common.width * common.height;
    };
    for (const GroupLayout& other : layout.groups) {
        const Rect there = other.picture.area.Grown(-Rim);
        if (&other != &item && other.kind == "item" && overlap(extent, there) > overlap(item.picture.area, there))
            faults.push_back(fmt::format("{}'s change reaches into {}", item.id, other.id));
    }
}

int SmallestItem(const LocationLayout& layout) {
    return static_cast<int>(std::ceil(SmallestOnScreen / ScreenScale(layout)));
}

} // namespace

bool LargeEnoughInAHalf(const Rect& box, float pixelsPerUnit) {
    const float width = static_cast<float>(box.width) * pixelsPerUnit;
    const float height = static_cast<float>(box.height) * pixelsPerUnit;
    return width * height >= LeastHalfArea && std::min(width, height) >= LeastHalfSide;
}

/// A flat picture fills the width of the screen; a panorama is shown smaller, at the height of the play area.
float ScreenScale(const LocationLayout& layout) {
    return layout.IsPanorama() ? ScreenHeight * (1 - LargestPanelShare) / float(layout.height)
                               : ScreenWidth / float(layout.width);
}

std::vector<std::string> UnfairHiding(const LocationLayout& layout) {
    const int side = layout.IsPanorama() ? 0 : SideMargin;
    const Rect allowed = Rect{side, TopMargin, layout.width - 2 * side, layout.height - 2 * TopMargin}.Grown(Rim);
    const int smallest = SmallestItem(layout);
    std::vector<std::string> faults;
    for (const GroupLayout& item : layout.groups) {
        if (item.kind != "item") continue;
        const Rect area = item.picture.area.Grown(-Rim);
        if (std::max(area.width, area.height) < smallest)
            faults.push_back(fmt::format("{} is only {} x {}", item.id, area.width, area.height));
        if (area.Within(allowed) != area)
            faults.push_back(fmt::format("{} is too near the edge, at x {} to {} and y {} to {}", item.id, area.x,
                                         area.Right(), area.y, area.Bottom()));
        if (item.covered > MostCovered)
            faults.push_back(fmt::format("{} is {:.0f}% covered", item.id, item.covered * 100));
        if (item.night < LeastNightContrast && !item.Is("no-night"))
            faults.push_back(
                fmt::format("{} is lost in the night, only {:.1f} lighter or darker than what lies around it", item.id,
                            item.night));
        if (item.object.empty()) faults.push_back(item.id + " uses no object, so it has no name");
        if (item.changed) AddUnfairChange(layout, item, faults);
    }
    return faults;
}

} // namespace art
