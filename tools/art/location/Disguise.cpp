/*
 * Judges how well items hide, by colour and by cover. MeasureLikeness compares the visible pixels
 * of each item with a ring around them in the whole picture, reading the piece files from a
 * folder, so those must have been written first. Its map, keyed by group id, then goes to
 * HidingSummary for a line of statistics and to UnlikeSurroundings for a list of faults.
 */
#include "tools/art/location/Disguise.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/image/Lab.h"
#include "tools/art/location/Canvas.h"

#include <fmt/core.h>

#include <cmath>

namespace art {

namespace {

/// The ring round an item that is compared with it reaches this far from what shows of the item: about 8 pixels at
/// 1280 x 720, what the eye takes in beside a thing while it scans.
constexpr int RingWidth = 16;

/// Over this many CIELAB units from its surroundings an item marked as hidden among them plainly stands out.
constexpr float MostUnlike = 30;

/// An item counts as covered from this share on.
constexpr float FairlyCovered = .15f;

/// Pixels of a piece this opaque belong to it.
constexpr float Solid = .5f;

// Holds running sums, not averages; Distance divides them by the count, so neither side may be
// empty there.
struct Mean {
    double lightness = 0, a = 0, b = 0;
    double count = 0;

    void Add(const Lab& lab) {
        lightness += lab.lightness, a += lab.a, b += lab.b;
        ++count;
    }
};

double Distance(const Mean& one, const Mean& other) {
    return std::hypot(one.lightness / one.count - other.lightness / other.count,
                      one.a / one.count - other.a / other.count, one.b / one.count - other.b / other.count);
}

// The piece files only decide which pixels belong to the item; the colours of both sides come from
// the whole picture. Parts of the item hidden by its screen are not counted as the item, but fall
// into the ring if they lie near enough.
Likeness Measure(const GroupLayout& item, const Bitmap& whole, const fs::path& folder) {
    const Canvas canvas{whole.Bounds(), whole.Width() > 2 * whole.Height()};
    const Rect area = item.picture.area.Grown(RingWidth);
    const Bitmap picture = LoadImage(folder / item.picture.file);
    const Bitmap screen = item.screen ? LoadImage(folder / item.screen->file) : Bitmap(1, 1);
    const auto alphaOf = [](const Bitmap& pixels, const Rect& place, int x, int y) {
        return place.Contains(x, y) ? pixels.At(x - place.x, y - place.y).a : 0.f;
    };
    const Rect none{};
    const auto shows = [&](int x, int y) {
        return alphaOf(picture, item.picture.area, x, y) > Solid &&
               alphaOf(screen, item.screen ? item.screen->area : none, x, y) < Solid;
    };

    // Distances to what shows of the item, in squares, by two passes along the rows and the columns.
    const int width = area.width, height = area.height;
    // For each pixel, the distance to the nearest showing pixel in its own row. If 2 and 6 show,
    // column 5 gets 3 from the left pass and then 1 from the right.
    std::vector<int> across(size_t(width) * size_t(height), RingWidth + 1);
    for (int y = 0; y < height; ++y) {
        // Starting this far outside makes a row where nothing shows yield more than RingWidth
        // everywhere, which keeps it out of the ring.
        int last = -RingWidth - 1;
        for (int x = 0; x < width; ++x) {
            if (shows(area.x + x, area.y + y)) last = x;
            across[size_t(y) * size_t(width) + size_t(x)] = x - last;
        }
        last = width + RingWidth + 1;
        for (int x = width - 1; x >= 0; --x) {
            if (shows(area.x + x, area.y + y)) last = x;
            int& reach = across[size_t(y) * size_t(width) + size_t(x)];
            reach = std::min(reach, last - x);
        }
    }
    Mean thing, ring;
    ForEachPixel(area, [&](int x, int y) {
        const int column = x - area.x, row = y - area.y;
        int nearest = RingWidth + 1;
        // The larger of the sideways and the vertical step is the distance in squares: 3 across in
        // a row 5 below counts as 5. Rows beyond RingWidth could not bring a pixel into the ring,
        // so they are skipped.
        for (int other = std::max(0, row - RingWidth); other <= std::min(height - 1, row + RingWidth); ++other)
            nearest = std::min(nearest,
                               std::max(across[size_t(other) * size_t(width) + size_t(column)], std::abs(other - row)));
        const Lab lab = ToLab(whole.At(canvas.Column(x), canvas.Row(y)));
        // Zero is reached only by a pixel that shows itself.
        if (nearest == 0)
            thing.Add(lab);
        else if (nearest <= RingWidth)
            ring.Add(lab);
    });
    // An item with nothing showing has no mean colour, and dividing by its count of zero must be
    // avoided.
    if (thing.count == 0 || ring.count == 0) return {};
    return {static_cast<float>(Distance(thing, ring))};
}

} // namespace

std::map<std::string, Likeness> MeasureLikeness(const LocationLayout& layout, const Bitmap& whole,
                                                const fs::path& folder) {
    std::map<std::string, Likeness> likeness;
    for (const GroupLayout& group : layout.groups)
        if (group.kind == "item") likeness[group.id] = Measure(group, whole, folder);
    return likeness;
}

// Items marked with among are listed after the shares, the first behind a colon and later ones
// behind commas. One without a measurement is listed with 0.
std::string HidingSummary(const LocationLayout& layout, const std::map<std::string, Likeness>& likeness) {
    int items = 0, among = 0, covered = 0;
    std::string marked;
    for (const GroupLayout& group : layout.groups) {
        if (group.kind != "item") continue;
        ++items;
        covered += group.covered >= FairlyCovered;
        if (!group.data.contains("among")) continue;
        ++among;
        const auto measured = likeness.find(group.id);
        marked += fmt::format("{} {} among {} ({:.0f})", marked.empty() ? ":" : ",", group.id, group.Value("among"),
                              measured == likeness.end() ? 0.f : measured->second.colour);
    }
    // Adding half the divisor rounds to the nearest percent: 2 of 3 gives (200 + 1) / 3 = 67.
    // Without items the share is 0.
    const auto share = [&](int count) { return items ? (100 * count + items / 2) / items : 0; };
    return fmt::format("{} items, {}% hidden like with like, {}% at least {:.0f}% covered{}", items, share(among),
                       share(covered), FairlyCovered * 100, marked);
}

std::vector<std::string> UnlikeSurroundings(const LocationLayout& layout,
                                            const std::map<std::string, Likeness>& likeness) {
    std::vector<std::string> faults;
    for (const GroupLayout& group : layout.groups) {
        // The contains test keeps the at below from throwing for an item that was not measured.
        if (group.kind != "item" || !group.data.contains("among") || !likeness.contains(group.id)) continue;
        // The limit itself still passes: 30 is accepted, while 30.4 is reported, though rounded to
        // 30 in the text.
        if (const float difference = likeness.at(group.id).colour; difference > MostUnlike)
            faults.push_back(fmt::format("{} is to hide among {}, but its colour stands {:.0f} apart from theirs",
                                         group.id, group.Value("among"), difference));
    }
    return faults;
}

} // namespace art
