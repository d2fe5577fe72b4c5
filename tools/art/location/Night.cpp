#include "tools/art/location/Night.h"

#include "gamelogic/modes/Moonlight.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

namespace {

/// How far on either side of the outline the thing and its neighbourhood are compared, in pixels of the screen: as
/// far as an eye tells an edge.
constexpr int Reach = 3;

/// How far around the thing its surroundings reach, in pixels of the screen, for the brightness of the thing as a
/// whole against them.
constexpr int Surroundings = 4;

/// The light that the room around a screen throws back from it, as a share of its white. It lifts the darkest tones
/// the most, so that the same step of brightness says less in the dark than in the light.
constexpr float StrayLight = .04f;

int Byte(float channel) {
    return int(std::clamp(channel, 0.f, 1.f) * 255 + .5f);
}

float Brightness(const Colour& colour) {
    return (.299f * colour.r + .587f * colour.g + .114f * colour.b) * 255;
}

/// A brightness of the screen, 0 to 255, as light as the eye finds it beside the room's stray light, again on 0 to 255.
float Seen(float brightness) {
    const auto lightness = [](float luminance) { return 116 * std::cbrt(luminance) - 16; };
    const float luminance = std::pow(brightness / 255, 2.2f) * (1 - StrayLight) + StrayLight;
    const float black = lightness(StrayLight);
    return (lightness(luminance) - black) / (100 - black) * 255;
}

/// A patch of the picture at the size at which the screen shows it: how light each pixel looks, and whether the thing
/// covers most of it.
class Shown final {
public:
    Shown(int width, int height)
        : width(width), height(height), light(size_t(width) * size_t(height)), thing(light.size()) {}

    bool Thing(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height && thing[Index(x, y)]; }
    float Light(int x, int y) const { return light[Index(x, y)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    const int width, height;
    std::vector<float> light;
    std::vector<char> thing;

    size_t Index(int x, int y) const { return size_t(y) * size_t(width) + size_t(x); }
};

Shown AtScreenSize(const std::function<Colour(int x, int y)>& scene, const std::function<bool(int x, int y)>& isThing,
                   const Rect& near, float scale) {
    Shown shown(std::max(1, int(std::ceil(float(near.width) * scale))),
                std::max(1, int(std::ceil(float(near.height) * scale))));
    std::vector<float> brightness(shown.light.size()), things(shown.light.size()), counts(shown.light.size());
    for (int row = 0; row < near.height; ++row)
        for (int column = 0; column < near.width; ++column) {
            const int x = near.x + column, y = near.y + row;
            const size_t index = shown.Index(std::min(int(float(column) * scale), shown.width - 1),
                                             std::min(int(float(row) * scale), shown.height - 1));
            brightness[index] += Brightness(ByMoonlight(scene(x, y)));
            things[index] += isThing(x, y);
            ++counts[index];
        }
    for (size_t index = 0; index < counts.size(); ++index) {
        const float count = std::max(counts[index], 1.f);
        shown.light[index] = Seen(brightness[index] / count);
        shown.thing[index] = things[index] > count / 2;
    }
    return shown;
}

struct Mean {
    double sum = 0;
    int count = 0;

    void Add(float value) {
        sum += value;
        ++count;
    }
    double Of() const { return sum / std::max(count, 1); }
};

/// Along the outline: the thing against its neighbourhood just outside, averaged over the whole outline.
float AlongOutline(const Shown& shown) {
    Mean edge;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            if (!shown.Thing(x, y) ||
                (shown.Thing(x - 1, y) && shown.Thing(x + 1, y) && shown.Thing(x, y - 1) && shown.Thing(x, y + 1)))
                continue;
            Mean in, out;
            for (int dy = -Reach; dy <= Reach; ++dy)
                for (int dx = -Reach; dx <= Reach; ++dx)
                    if (shown.Inside(x + dx, y + dy))
                        (shown.Thing(x + dx, y + dy) ? in : out).Add(shown.Light(x + dx, y + dy));
            if (out.count > 0) edge.Add(float(std::abs(in.Of() - out.Of())));
        }
    return float(edge.Of());
}

/// The thing as a whole, a lighter or darker patch, against what lies close around it.
float AsAWhole(const Shown& shown) {
    Mean in, around;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            if (shown.Thing(x, y)) {
                in.Add(shown.Light(x, y));
                continue;
            }
            bool near = false;
            for (int dy = -Surroundings; dy <= Surroundings && !near; ++dy)
                for (int dx = -Surroundings; dx <= Surroundings && !near; ++dx) near = shown.Thing(x + dx, y + dy);
            if (near) around.Add(shown.Light(x, y));
        }
    return around.count > 0 ? float(std::abs(in.Of() - around.Of())) : 0;
}

} // namespace

Colour ByMoonlight(const Colour& colour) {
    const Colour opaque = colour.Opaque();
    const fennow::MoonTone tone = fennow::ByMoonlight(Byte(opaque.r), Byte(opaque.g), Byte(opaque.b));
    return Colour{tone.r / 255.f, tone.g / 255.f, tone.b / 255.f, 1};
}

int NightReach(float scale) {
    scale = std::min(scale, 1.f);
    return int(std::ceil(float(Reach + Surroundings) / scale)) + 1;
}

float NightContrast(const std::function<Colour(int x, int y)>& scene, const std::function<bool(int x, int y)>& isThing,
                    const Rect& area, float scale) {
    scale = std::min(scale, 1.f); // shown larger, the picture has no finer detail to lose
    const Shown shown = AtScreenSize(scene, isThing, area.Grown(NightReach(scale)), scale);
    if (std::find(shown.thing.begin(), shown.thing.end(), 1) == shown.thing.end()) return 0;
    return std::max(AlongOutline(shown), AsAWhole(shown));
}

} // namespace art
