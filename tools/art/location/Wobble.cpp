/*
 * Bends a finished room or a patch of it as the room's SVG displacement filter would. The
 * constructor has the filter draw its displacement map once, and both Apply methods then pull each
 * pixel from where the map points, through Sample. Without a filter there is no map, and pictures
 * pass through unchanged.
 */
#include "tools/art/location/Wobble.h"

#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <cmath>

namespace art {

namespace {

float Colour::*Channel(pugi::xml_attribute selector) {
    switch (*selector.value()) {
    case 'R': return &Colour::r;
    case 'G': return &Colour::g;
    case 'B': return &Colour::b;
    default: return &Colour::a;
    }
}

} // namespace

Wobble::Wobble(pugi::xml_node filter, const Excerpts& excerpts, const Canvas& canvas) : canvas(canvas) {
    if (!filter) return;
    const pugi::xml_node step = filter.last_child();
    if (std::string_view(step.name()) != "feDisplacementMap" ||
        std::string_view(step.attribute("in").value()) != "SourceGraphic")
        throw std::runtime_error("a filter on the whole room must end in a displacement of SourceGraphic");
    scale = step.attribute("scale").as_float();
    across = Channel(step.attribute("xChannelSelector"));
    down = Channel(step.attribute("yChannelSelector"));

    // Without its last step, the filter draws the map itself.
    pugi::xml_node sheet = filter.root().child("svg").append_child("g");
    pugi::xml_node mapFilter = sheet.append_copy(filter);
    mapFilter.remove_child(mapFilter.last_child());
    SetAttribute(mapFilter, "id", "@wobble-map");
    // SVG filters work in linear light by default; with sRGB the map's values are painted as
    // computed, without a conversion that would alter the shifts.
    OverrideProperty(mapFilter, "color-interpolation-filters", "sRGB");
    const std::string rect = fmt::format(R"svg(<rect width="{}" height="{}" filter="url(#@wobble-map)"/>)svg",
                                         canvas.bounds.width, canvas.bounds.height);
    sheet.append_buffer(rect.data(), rect.size());
    map.emplace(canvas.bounds.width, canvas.bounds.height);
    excerpts.Paint({sheet}, canvas.bounds, *map);
}

template <typename Read>
Colour Wobble::Sample(int x, int y, Read read) const {
    const Colour stored = map->At(canvas.Column(x), canvas.Row(y));
    Colour shift = stored.Opaque();
    shift.a = stored.a;
    // A channel of .5 means no shift. At scale 20, a value of .75 reads from 5 units farther right
    // or down, and no shift exceeds 10. The fraction left after floor, which also holds for
    // negative positions, weighs the neighbouring pixels.
    const float fromX = float(x) + scale * (shift.*across - .5f), fromY = float(y) + scale * (shift.*down - .5f);
    const int left = int(std::floor(fromX)), top = int(std::floor(fromY));
    const auto row = [&](int at) {
        return Mix(read(left, canvas.Row(at)), read(left + 1, canvas.Row(at)), fromX - float(left));
    };
    return Mix(row(top), row(top + 1), fromY - float(top));
}

Bitmap Wobble::Apply(Bitmap room) const {
    if (!map) return room;
    Bitmap moved(room.Width(), room.Height());
    const auto read = [&](int x, int y) { return room.At(canvas.Column(x), y); };
    ForEachPixel(room.Bounds(), [&](int x, int y) { moved.Set(x, y, Sample(x, y, read)); });
    return moved;
}

Patch Wobble::Apply(Patch patch) const {
    if (!map) return patch;
    // Pixels can land up to half the scale outside the patch, so the result needs that margin: 8
    // units on each side at scale 15.
    Patch moved(patch.Area().Grown(int(std::ceil(std::abs(scale) / 2))).Within(canvas.Reach()));
    const auto read = [&](int x, int y) { return patch.At(canvas.wraps ? x : canvas.Column(x), y); };
    ForEachPixel(moved.Area(), [&](int x, int y) { moved.Set(x, y, Sample(x, y, read)); });
    return moved;
}

} // namespace art
