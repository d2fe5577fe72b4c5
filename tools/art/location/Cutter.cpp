#include "tools/art/location/Cutter.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Changes.h"
#include "tools/art/location/Coats.h"
#include "tools/art/location/Cutout.h"
#include "tools/art/location/FairHiding.h"
#include "tools/art/location/Light.h"
#include "tools/art/location/Night.h"
#include "tools/art/location/Wobble.h"
#include "tools/art/svg/Drawing.h"

#include <fmt/core.h>

namespace art {

namespace {

constexpr int IconSize = 160;

/// Transparent pixels left around each piece.
constexpr int Margin = 2;

/// Anything fainter is not worth a file or a larger rectangle.
constexpr float Faint = 2.5f / 255;

/// How far a screen reaches past the picture: a little for filtering, and more if the picture moves behind it.
constexpr int StillPlay = 3;
constexpr int MovingPlay = 40;

/// Both are whole JPEG blocks, so neighbouring tiles hold the very same pixels where they overlap.
constexpr int TileWidth = 1280;
constexpr int TileOverlap = 8;

int PlayOf(const GroupLayout& group) {
    return group.data.contains("motion") ? MovingPlay : StillPlay;
}

Rect SquareAround(pugi::xml_node circle) {
    const int radius = circle.attribute("r").as_int();
    return Rect{circle.attribute("cx").as_int(), circle.attribute("cy").as_int(), 0, 0}.Grown(radius);
}

class Cutter final {
public:
    Cutter(const std::string& name, pugi::xml_document& document, fs::path images)
        : images(std::move(images)),
          coats(SortIntoCoats(document)), layout{name, NaturalSize(document).width, NaturalSize(document).height},
          canvas{NaturalSize(document), layout.IsPanorama()}, excerpts(document, canvas.bounds),
          wobble(excerpts.Find(coats.roomFilter), excerpts, canvas), light(coats.light, excerpts, canvas),
          background(layout.width, layout.height, Colour{0, 0, 0, 1}) {}

    LocationLayout Run() {
        for (const Coat& coat : coats.room) coat.group ? Cut(coat) : PaintScenery(coat);
        background = wobble.Apply(std::move(background));
        excerpts.Paint(coats.light, canvas.bounds, background);
        SaveBackground();
        for (auto& [index, cutout] : cutouts) Finish(layout.groups[index], cutout, index);
        for (const auto& [index, pieces] : finished)
            if (layout.groups[index].kind == "item") layout.groups[index].night = MeasureNight(index);
        for (auto& [index, pieces] : finished) SaveGroup(layout.groups[index], pieces, index);
        return layout;
    }

private:
    void Cut(const Coat& coat) {
        GroupLayout& group = layout.groups.emplace_back(*coat.group);
        const pugi::xml_node element = coat.elements.front();
        if (group.kind == "effect") {
            group.picture.area = SquareAround(element);
            return;
        }
        const Rect area = excerpts.Locate(coat.elements, canvas.Reach());
        if (area.Empty()) throw std::runtime_error(group.id + " draws nothing");
        cutouts[layout.groups.size() - 1] =
            Cutout::Of(element, excerpts, area.Grown(PlayOf(group)).Within(canvas.Reach()));
        if (group.data.contains("change"))
            CutChanged(group, element, cutouts[layout.groups.size() - 1].picture.Extent(Faint));
        if (group.Is("key"))
            SavePng(Patch(DrawIcon(element, excerpts, canvas, IconSize)), images / "Repository" / (group.id + ".png"));
    }

    /// The changed look is drawn whole, with its shadow, and takes its cover in, since nothing of it ever moves. It is
    /// turned or sized about the thing itself, whose `body` lies where the picture of the item is not transparent.
    void CutChanged(const GroupLayout& group, pugi::xml_node element, const Rect& body) {
        const Change change = ParseChange(group.id, group.Value("change"));
        const ChangedCopy copy(element, excerpts, change, body);
        const Rect reach = excerpts.Locate({copy.element}, canvas.Reach());
        const Rect unchanged = excerpts.Locate({element}, canvas.Reach());
        const Rect both = Rect::Around(unchanged, reach).Grown(PlayOf(group)).Within(canvas.Reach());
        Patch whole = excerpts.Render({copy.element}, both);
        if (change.kind == Change::Kind::Colour) TurnHue(whole, change.amount);
        changed[layout.groups.size() - 1] = Cutout{Patch(both), std::move(whole), Patch(both)};
        changedBodies[layout.groups.size() - 1] = RenderBody(copy.element, excerpts, both);
    }

    void PaintScenery(const Coat& coat) {
        Bitmap scenery(layout.width, layout.height);
        excerpts.Paint(coat.elements, canvas.bounds, scenery);
        background.Paint(scenery, coat.blend);
        for (auto* pieces : {&cutouts, &changed})
            for (auto& [index, cutout] : *pieces) {
                if (!layout.groups[index].layer.empty()) continue; // it slides in front of the whole room
                if (coat.blend == CAIRO_OPERATOR_OVER)
                    cutout.Cover(scenery, canvas);
                else
                    cutout.Blend(scenery, coat.blend, canvas);
            }
    }

    void SaveBackground() {
        if (!canvas.wraps) return SaveTile({"background.jpg", canvas.bounds});
        for (int left = 0; left < layout.width; left += TileWidth) {
            const int width = std::min(TileWidth, layout.width - left) + 2 * TileOverlap;
            SaveTile({fmt::format("background-{}.jpg", layout.tiles.size() + 1),
                      {left - TileOverlap, 0, width, layout.height}});
        }
    }

    void SaveTile(const Piece& tile) {
        Bitmap pixels(tile.area.width, tile.area.height);
        ForEachPixel(tile.area,
                     [&](int x, int y) { pixels.Set(x - tile.area.x, y, background.At(canvas.Column(x), y)); });
        SaveJpeg(pixels, images / layout.name / tile.file);
        layout.tiles.push_back(tile);
    }

    Patch Finished(Patch& layer) const { return light.Apply(wobble.Apply(std::move(layer))); }

    /// The pieces of a group as the player sees them, with its room's veils and light on them.
    struct Lit {
        Patch shading, picture, screen;

        Colour Over(int x, int y, const Colour& below) const {
            return screen.At(x, y).Over(picture.At(x, y).Over(shading.At(x, y).Over(below)));
        }
    };

    void Finish(GroupLayout& group, Cutout& cutout, size_t index) {
        cutout.TrimScreen(PlayOf(group));
        group.covered = cutout.CoveredShare();
        finished.emplace(
            index, Lit{Finished(cutout.shading), Finished(cutout.picture), MatchBackground(Finished(cutout.screen))});
    }

    /// The whole picture as it first shows, every group in its place, around an item; the outline that counts is
    /// that of the item's picture wherever its screen leaves it showing.
    float MeasureNight(size_t index) const {
        const Lit& item = finished.at(index);
        const Rect area = item.picture.Extent(Faint);
        const float scale = ScreenScale(layout);
        const Rect reach = area.Grown(NightReach(scale));
        std::vector<const Lit*> near;
        for (const auto& [other, pieces] : finished)
            if (layout.groups[other].ShownAtFirst() && !pieces.picture.Area().Within(reach).Empty())
                near.push_back(&pieces);
        const auto scene = [&](int x, int y) {
            Colour colour = background.At(canvas.Column(x), canvas.Row(y));
            for (const Lit* pieces : near) colour = pieces->Over(x, y, colour);
            return colour;
        };
        const auto showing = [&](int x, int y) { return item.picture.At(x, y).a * (1 - item.screen.At(x, y).a) > .5f; };
        return NightContrast(scene, showing, area, scale);
    }

    void SaveGroup(GroupLayout& group, const Lit& lit, size_t index) {
        const Patch& shading = lit.shading;
        const Patch& picture = lit.picture;
        const Patch& screen = lit.screen;
        const std::optional<Piece> saved = SavePiece(picture, group.id + ".png");
        if (!saved) throw std::runtime_error(group.id + " draws nothing but its shadow");
        group.picture = *saved;
        group.shading = SavePiece(shading, group.id + "_shading.png");
        group.screen = SavePiece(screen, group.id + "_screen.png");
        if (!changed.contains(index)) return;
        // The thing without its shadow, which a player does not compare.
        const auto body = [&](int x, int y) { return picture.At(x, y).a * (1 - screen.At(x, y).a); };
        SaveChanged(
            group, changed.at(index), changedBodies.at(index),
            {[&](int x, int y) { return screen.At(x, y).Over(picture.At(x, y).Over(shading.At(x, y))); }, body});
    }

    /// Its cover is part of it, so the half that shows it hides the item's own shadow and cover.
    void SaveChanged(GroupLayout& group, Cutout& cutout, Patch& bare, const Look& unchanged) {
        Patch look = Finished(cutout.picture);
        const Patch screen = MatchBackground(Finished(cutout.screen));
        ForEachPixel(look.Area(), [&](int x, int y) { look.Set(x, y, screen.At(x, y).Atop(look.At(x, y))); });
        group.changed = SavePiece(look, group.id + "_changed.png");
        if (!group.changed) throw std::runtime_error(group.id + " draws nothing once changed");
        const auto room = [&](int x, int y) { return background.At(canvas.Column(x), y); };
        const Rect area = Rect::Around(group.changed->area, group.picture.area);
        const Look before{[&](int x, int y) { return unchanged.colour(x, y).Over(room(x, y)); }, unchanged.body};
        const Patch body = Finished(bare);
        const Look after{[&](int x, int y) { return look.At(x, y).Over(room(x, y)); },
                         [&](int x, int y) { return body.At(x, y).a * (1 - screen.At(x, y).a); }};
        const ChangeMeasure measure = MeasureChange(before, after, area, PixelsPerUnitInAHalf(layout));
        group.changedSeen = measure.seen;
        group.changedExtent = measure.extent;
        group.box = measure.box;
        group.changedBox = measure.changedBox;
    }

    /// Where a screen is opaque the background shows the same thing, so its pixels leave no trace.
    Patch MatchBackground(Patch screen) const {
        ForEachPixel(screen.Area(), [&](int x, int y) {
            if (screen.At(x, y).a > 1 - Faint) screen.Set(x, y, background.At(canvas.Column(x), y));
        });
        return screen;
    }

    std::optional<Piece> SavePiece(const Patch& patch, const std::string& file) const {
        const Rect extent = patch.Extent(Faint);
        if (extent.Empty()) return std::nullopt;
        Piece piece{file, extent.Grown(Margin).Within(canvas.Reach())};
        SavePng(patch.Cropped(piece.area), images / layout.name / file);
        return piece;
    }

    fs::path images;
    Coats coats;
    LocationLayout layout;
    Canvas canvas;
    Excerpts excerpts;
    Wobble wobble;
    Light light;
    Bitmap background;
    std::map<size_t, Cutout> cutouts;      ///< by index into the layout's groups
    std::map<size_t, Cutout> changed;      ///< the changed looks of the items that have one, likewise
    std::map<size_t, Patch> changedBodies; ///< those looks without their shadows
    std::map<size_t, Lit> finished;        ///< the pieces of each group as the player sees them, likewise
};

} // namespace

LocationLayout CutLocation(const std::string& name, pugi::xml_document document, const fs::path& images) {
    return Cutter(name, document, images).Run();
}

} // namespace art
