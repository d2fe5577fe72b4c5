#include "tools/art/location/Night.h"

#include "gamelogic/modes/Moonlight.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

/// How far on either side of the outline the thing and its neighbourhood are compared, in units of the location: a
/// few pixels on the screen, where an eye tells an edge.
constexpr int Reach = 5;

/// How far around the thing its surroundings reach, for the brightness of the thing as a whole against them.
constexpr int Surroundings = 14;

int Byte(float channel) {
    return int(std::clamp(channel, 0.f, 1.f) * 255 + .5f);
}

float Brightness(const Colour& colour) {
    return (.299f * colour.r + .587f * colour.g + .114f * colour.b) * 255;
}

/// Sums over rectangles in constant time.
class Sums final {
public:
    Sums(int width, int height) : width(width + 1), sums(size_t(width + 1) * size_t(height + 1)) {}

    /// Adds up row by row; call once for each place, in order.
    void Set(int x, int y, float value) {
        sums[Index(x + 1, y + 1)] = value + sums[Index(x, y + 1)] + sums[Index(x + 1, y)] - sums[Index(x, y)];
    }
    /// Of the places from (left, top) up to (right, bottom), both included.
    float Of(int left, int top, int right, int bottom) const {
        return sums[Index(right + 1, bottom + 1)] - sums[Index(left, bottom + 1)] - sums[Index(right + 1, top)] +
               sums[Index(left, top)];
    }

private:
    size_t Index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }

    int width;
    std::vector<double> sums;
};

} // namespace

Colour ByMoonlight(const Colour& colour) {
    const Colour opaque = colour.Opaque();
    const fennow::MoonTone tone = fennow::ByMoonlight(Byte(opaque.r), Byte(opaque.g), Byte(opaque.b));
    return Colour{tone.r / 255.f, tone.g / 255.f, tone.b / 255.f, 1};
}

float NightContrast(const std::function<Colour(int x, int y)>& scene, const std::function<bool(int x, int y)>& isThing,
                    const Rect& area) {
    const Rect near = area.Grown(Surroundings);
    const int width = near.width, height = near.height;
    std::vector<char> thing(size_t(width) * size_t(height));
    Sums inside(width, height), outside(width, height), insideCount(width, height), outsideCount(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            const int x = near.x + column, y = near.y + row;
            const bool in = isThing(x, y);
            const float brightness = Brightness(ByMoonlight(scene(x, y)));
            thing[size_t(row) * size_t(width) + size_t(column)] = in;
            inside.Set(column, row, in ? brightness : 0);
            outside.Set(column, row, in ? 0 : brightness);
            insideCount.Set(column, row, in);
            outsideCount.Set(column, row, !in);
        }
    const auto at = [&](int column, int row) {
        return column >= 0 && row >= 0 && column < width && row < height &&
               thing[size_t(row) * size_t(width) + size_t(column)];
    };
    double total = 0;
    int edges = 0;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column) {
            if (!at(column, row) ||
                (at(column - 1, row) && at(column + 1, row) && at(column, row - 1) && at(column, row + 1)))
                continue;
            const int left = std::max(column - Reach, 0), right = std::min(column + Reach, width - 1);
            const int top = std::max(row - Reach, 0), bottom = std::min(row + Reach, height - 1);
            const float around = outsideCount.Of(left, top, right, bottom);
            if (around == 0) continue;
            const float in = inside.Of(left, top, right, bottom) / insideCount.Of(left, top, right, bottom);
            const float out = outside.Of(left, top, right, bottom) / around;
            total += std::abs(in - out);
            ++edges;
        }
    if (edges == 0) return 0;
    const float outline = float(total / edges);
    const float things = insideCount.Of(0, 0, width - 1, height - 1),
                grounds = outsideCount.Of(0, 0, width - 1, height - 1);
    const float whole = std::abs(inside.Of(0, 0, width - 1, height - 1) / things -
                                 outside.Of(0, 0, width - 1, height - 1) / std::max(grounds, 1.f));
    return std::max(outline, whole);
}

} // namespace art
