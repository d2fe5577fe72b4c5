#include "tools/art/location/Changes.h"

#include "tools/art/image/Lab.h"
#include "tools/art/location/Screen.h"
#include "tools/art/svg/Markup.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <optional>
#include <sstream>

namespace art {

namespace {

/// A change smaller than this hardly shows, and a larger one no longer fits the item's place.
constexpr double SmallestSize = .55, LargestSize = 1.3;

/// More parts than any object is drawn with.
constexpr double MostParts = 100000;

bool Paints(pugi::xml_node node) {
    const std::string_view name = node.name();
    return node.type() == pugi::node_element && name != "defs" && name != "title" && name != "desc";
}

/// Replaces the first `use` of a shared object by a copy of the object itself, whose parts can then be changed.
pugi::xml_node InlineObject(pugi::xml_node copy, const Excerpts& excerpts) {
    const pugi::xml_node use = copy.find_node([](pugi::xml_node node) { return !UsedLink(node).empty(); });
    const pugi::xml_node object = use ? excerpts.Find(UsedLink(use)) : pugi::xml_node();
    if (!object) return {};
    pugi::xml_node placed = use.parent().insert_child_before("g", use);
    const std::string transform = use.attribute("transform").value();
    SetAttribute(
        placed, "transform",
        fmt::format("{} translate({} {})", transform, use.attribute("x").as_double(), use.attribute("y").as_double()));
    for (const pugi::xml_attribute attribute : use.attributes()) {
        const std::string_view name = attribute.name();
        if (name != "transform" && name != "x" && name != "y" && name != "href" && name != "xlink:href" && name != "id")
            placed.append_copy(attribute);
    }
    pugi::xml_node inlined = placed.append_copy(object);
    inlined.remove_attribute("id");
    use.parent().remove_child(use);
    return inlined;
}

void LeaveOut(pugi::xml_node copy, const Excerpts& excerpts, const Change& change, const std::string& id) {
    pugi::xml_node object = InlineObject(copy, excerpts);
    if (!object) throw std::runtime_error(id + ": only a shared object has parts to leave out");
    std::vector<pugi::xml_node> parts;
    for (pugi::xml_node part = object.first_child(); part; part = part.next_sibling())
        if (Paints(part)) parts.push_back(part);
    if (std::ssize(parts) < change.last)
        throw std::runtime_error(fmt::format("{}: its object has {} parts, not {}", id, parts.size(), change.last));
    for (auto place = static_cast<std::size_t>(change.amount); place <= static_cast<std::size_t>(change.last); ++place)
        object.remove_child(parts.at(place - 1));
}

/// Wraps what the copy draws, so that a transform applies to all of it.
void Transform(pugi::xml_node copy, const std::string& transform) {
    pugi::xml_node wrapper = copy.prepend_child("g");
    SetAttribute(wrapper, "transform", transform);
    while (wrapper.next_sibling()) wrapper.append_move(wrapper.next_sibling());
}

/// The rectangle around the pixels of the picture that differ plainly, where a channel differs by this much from every
/// pixel of the other picture that lies this near, so that a shift by a pixel or two, or a smoothed rim, does not
/// count.
Rect PlainExtent(const std::function<Colour(int x, int y)>& before, const std::function<Colour(int x, int y)>& after,
                 const Rect& area) {
    constexpr float plainDifference = .2f;
    constexpr int slack = 1;
    const auto read = [&area](const std::function<Colour(int x, int y)>& picture) {
        std::vector<Colour> pixels;
        pixels.reserve(static_cast<std::size_t>(area.width * area.height));
        ForEachPixel(area, [&](int x, int y) { pixels.push_back(picture(x, y)); });
        return pixels;
    };
    const std::vector<Colour> one = read(before), other = read(after);
    const auto at = [&area](const std::vector<Colour>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>((y - area.y) * area.width + (x - area.x))];
    };
    const auto distance = [](const Colour& first, const Colour& second) {
        return std::max({std::abs(first.r - second.r), std::abs(first.g - second.g), std::abs(first.b - second.b)});
    };
    const auto unmatched = [&](const std::vector<Colour>& pixels, const std::vector<Colour>& others, int x, int y) {
        const Colour colour = at(pixels, x, y);
        bool matched = false;
        ForEachPixel(Rect{x, y, 1, 1}.Grown(slack).Within(area), [&](int nearX, int nearY) {
            matched = matched || distance(colour, at(others, nearX, nearY)) < plainDifference;
        });
        return !matched;
    };
    Rect extent;
    ForEachPixel(area, [&](int x, int y) {
        if (distance(at(one, x, y), at(other, x, y)) < plainDifference) return;
        if (unmatched(other, one, x, y) || unmatched(one, other, x, y)) extent = Rect::Around(extent, {x, y, 1, 1});
    });
    return extent;
}

/// Where at least half of the thing is seen.
Rect BodyBox(const Look& look, const Rect& area) {
    Rect box;
    ForEachPixel(area, [&](int x, int y) {
        if (look.body(x, y) >= .5f) box = Rect::Around(box, {x, y, 1, 1});
    });
    return box;
}

/// A step in lightness counts this much less than one in hue or saturation: light and shade that move with a flip, or
/// a highlight, do not make a thing look other than it was.
constexpr float LightnessWeight = 1.f / 6;

float Distance(const Lab& one, const Lab& other) {
    const float lightness = (one.lightness - other.lightness) * LightnessWeight;
    return std::hypot(lightness, one.a - other.a, one.b - other.b);
}

/// Details finer than this, in pixels of the screen, blur away: thin lines, rims and the grain of the paint.
constexpr float Blur = 1.5f;

/// A pixel of a half differs plainly where its colour is this far from that of every pixel this near in the other half,
/// or where the thing is seen in one half and nowhere this near in the other; so a shift by a pixel or two is none.
constexpr float ClearStep = 14;
constexpr int Slack = 2;

/// An area of the picture at the size of a half on the screen, its colour blurred.
class Sight final {
public:
    Sight(const Look& look, const Rect& area, float pixelsPerUnit)
        : width(static_cast<int>(std::ceil(static_cast<float>(area.width) * pixelsPerUnit))),
          height(static_cast<int>(std::ceil(static_cast<float>(area.height) * pixelsPerUnit))), colour(Size()),
          body(Size()) {
        std::vector<std::array<float, 3>> linear(Size());
        std::vector<float> share(Size()), count(Size());
        ForEachPixel(area, [&](int x, int y) {
            const std::size_t cell =
                Cell(std::min(width - 1, static_cast<int>(static_cast<float>(x - area.x) * pixelsPerUnit)),
                     std::min(height - 1, static_cast<int>(static_cast<float>(y - area.y) * pixelsPerUnit)));
            const Colour pixel = look.colour(x, y);
            linear[cell][0] += Linear(pixel.r), linear[cell][1] += Linear(pixel.g), linear[cell][2] += Linear(pixel.b);
            share[cell] += look.body(x, y);
            ++count[cell];
        });
        for (std::size_t cell = 0; cell < Size(); ++cell) {
            const float pixels = std::max(1.f, count[cell]);
            for (float& channel : linear[cell]) channel /= pixels;
            body[cell] = share[cell] / pixels >= .5f;
        }
        linear = Blurred(Blurred(linear, 1, 0), 0, 1);
        std::ranges::transform(linear, colour.begin(), [](const std::array<float, 3>& light) { return ToLab(light); });
    }

    int width, height;
    std::vector<Lab> colour;
    std::vector<bool> body;

    std::size_t Size() const { return static_cast<std::size_t>(width * height); }
    std::size_t Cell(int x, int y) const { return static_cast<std::size_t>(y * width + x); }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

    /// The same, moved to the right by `shift` pixels, its edge repeated.
    Sight Shifted(int shift) const {
        Sight moved = *this;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::size_t from = Cell(std::clamp(x - shift, 0, width - 1), y);
                moved.colour[Cell(x, y)] = colour[from];
                moved.body[Cell(x, y)] = body[from];
            }
        return moved;
    }

    /// Whether any cell this near satisfies `test`.
    template <typename Test>
    bool Near(int x, int y, Test test) const {
        for (int nearY = y - Slack; nearY <= y + Slack; ++nearY)
            for (int nearX = x - Slack; nearX <= x + Slack; ++nearX)
                if (Inside(nearX, nearY) && test(Cell(nearX, nearY))) return true;
        return false;
    }

private:
    /// A Gaussian blur along one axis, the edge repeated beyond the area.
    std::vector<std::array<float, 3>> Blurred(const std::vector<std::array<float, 3>>& pixels, int stepX,
                                              int stepY) const {
        const int reach = static_cast<int>(std::ceil(3 * Blur));
        std::vector<float> weights;
        for (int offset = -reach; offset <= reach; ++offset)
            weights.push_back(std::exp(-static_cast<float>(offset * offset) / (2 * Blur * Blur)));
        const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
        std::vector<std::array<float, 3>> result(Size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int offset = -reach; offset <= reach; ++offset) {
                    const int fromX = std::clamp(x + offset * stepX, 0, width - 1);
                    const int fromY = std::clamp(y + offset * stepY, 0, height - 1);
                    const float weight = weights[static_cast<std::size_t>(offset + reach)] / total;
                    for (std::size_t channel = 0; channel < 3; ++channel)
                        result[Cell(x, y)][channel] += weight * pixels[Cell(fromX, fromY)][channel];
                }
        return result;
    }
};

/// A thing that stands a few pixels aside, as a symmetric one turned about the middle of its shadow does, is the same.
constexpr int MostShift = 4;

int SeenDifference(const Sight& one, const Sight& other) {
    int seen = 0;
    for (int y = 0; y < one.height; ++y)
        for (int x = 0; x < one.width; ++x) {
            const std::size_t cell = one.Cell(x, y);
            const auto outline = [&](const Sight& first, const Sight& second) {
                return first.body[cell] && !second.Near(x, y, [&](std::size_t near) { return second.body[near]; });
            };
            const auto colour = [&](const Sight& first, const Sight& second) {
                return !second.Near(x, y, [&](std::size_t near) {
                    return Distance(first.colour[cell], second.colour[near]) < ClearStep;
                });
            };
            const bool differs = outline(one, other) || outline(other, one) ||
                                 (Distance(one.colour[cell], other.colour[cell]) >= ClearStep &&
                                  (colour(one, other) || colour(other, one)));
            seen += differs ? 1 : 0;
        }
    return seen;
}

} // namespace

Change ParseChange(const std::string& id, const std::string& text) {
    std::istringstream words(text);
    std::string kind;
    double amount = 0;
    words >> kind;
    const bool hasAmount = static_cast<bool>(words >> amount);
    // The last part is read as it stands; the first is checked before it becomes a count.
    std::optional<int> last;
    if (hasAmount && kind == "without" && words.peek() == '-') {
        words.get();
        int given = 0;
        last = words >> given ? given : 0;
    }
    std::string rest;
    const bool extra = static_cast<bool>(words >> rest);
    const auto fail = [&](const std::string& why) {
        return std::runtime_error(fmt::format("{}: the change \"{}\" {}", id, text, why));
    };
    if (kind != "colour" && kind != "flip" && kind != "size" && kind != "without")
        throw fail("is none of colour, flip, size and without");
    if (extra) throw fail("has too many words");
    if (kind == "flip") {
        if (hasAmount) throw fail("takes no number");
        return {Change::Kind::Flip, 0};
    }
    if (!hasAmount) throw fail("needs a number");
    if (kind == "colour") {
        if (std::abs(amount) < 30 || std::abs(amount) > 330) throw fail("must turn the colour 30 to 330 degrees");
        return {Change::Kind::Colour, amount};
    }
    if (kind == "size") {
        if (amount < SmallestSize || amount > LargestSize || std::abs(amount - 1) < .15)
            throw fail(fmt::format("must be {} to {}, and not near 1", SmallestSize, LargestSize));
        return {Change::Kind::Size, amount};
    }
    if (amount < 1 || amount > MostParts || amount != std::floor(amount)) throw fail("must name parts from 1");
    const int first = static_cast<int>(amount);
    if (last.value_or(first) < first) throw fail("must name parts from 1");
    return {Change::Kind::Without, amount, last.value_or(first)};
}

void MarkChanges(pugi::xml_document& document, const std::string& list, const std::string& listName) {
    std::istringstream lines(list);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string id;
        if (!(words >> id)) continue;
        std::string change;
        std::getline(words >> std::ws, change);
        change.erase(change.find_last_not_of(" \t\r") + 1);
        const std::string where = fmt::format("{}:{}", listName, number);
        const pugi::xml_node item = document.find_node([&](pugi::xml_node node) {
            return std::string_view(node.attribute("id").value()) == id && HasClass(node, "item");
        });
        if (!item) throw std::runtime_error(fmt::format("{}: there is no item \"{}\"", where, id));
        try {
            ParseChange(id, change);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
        }
        SetAttribute(item, "data-change", change);
    }
}

ChangedCopy::ChangedCopy(pugi::xml_node group, const Excerpts& excerpts, const Change& change, const Rect& body)
    : element(group.parent().insert_copy_after(group, group)) {
    element.remove_attribute("class");
    const double middle = body.x + body.width / 2.0;
    switch (change.kind) {
    case Change::Kind::Flip:
        Transform(element, fmt::format("translate({} 0) scale(-1 1) translate({} 0)", middle, -middle));
        break;
    case Change::Kind::Size: {
        // Things stand on the bottom of their place, and so shrink or grow from there.
        const double bottom = body.Bottom();
        Transform(element, fmt::format("translate({} {}) scale({}) translate({} {})", middle, bottom, change.amount,
                                       -middle, -bottom));
        break;
    }
    case Change::Kind::Without: LeaveOut(element, excerpts, change, group.attribute("id").value()); break;
    case Change::Kind::Colour: break; // the pixels are turned once drawn
    }
}

void TurnHue(Patch& patch, double degrees) {
    // The rotation about the grey axis of RGB, which keeps each pixel's brightness nearly as it was.
    const double angle = degrees * std::numbers::pi / 180, c = std::cos(angle), s = std::sin(angle);
    const double third = 1.0 / 3, root = std::sqrt(third);
    const double a = c + (1 - c) * third, b = third * (1 - c) - root * s, d = third * (1 - c) + root * s;
    ForEachPixel(patch.Area(), [&](int x, int y) {
        const Colour p = patch.At(x, y);
        const auto mix = [&](double first, double second, double third) {
            return static_cast<float>(std::clamp(first * p.r + second * p.g + third * p.b, 0.0, double(p.a)));
        };
        patch.Set(x, y, {mix(a, b, d), mix(d, a, b), mix(b, d, a), p.a});
    });
}

float PixelsPerUnitInAHalf(const LocationLayout& layout) {
    const float height = ScreenHeight * (1 - LargestPanelShare) / static_cast<float>(layout.height);
    // A picture narrower than two halves would be fitted to the width instead.
    const float width = ScreenWidth / 2 / static_cast<float>(layout.width);
    return std::max(height, width);
}

ChangeMeasure MeasureChange(const Look& before, const Look& after, const Rect& area, float pixelsPerUnit) {
    const Sight one(before, area, pixelsPerUnit), other(after, area, pixelsPerUnit);
    int seen = SeenDifference(one, other);
    for (int shift = -MostShift; shift <= MostShift; ++shift)
        seen = std::min(seen, SeenDifference(one, other.Shifted(shift)));
    return {.seen = seen,
            .extent = PlainExtent(before.colour, after.colour, area),
            .box = BodyBox(before, area),
            .changedBox = BodyBox(after, area)};
}

} // namespace art
