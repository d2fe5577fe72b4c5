#include "tools/art/location/Cutter.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Coats.h"
#include "tools/art/location/Cutout.h"
#include "tools/art/location/Light.h"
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
        for (auto& [index, cutout] : cutouts) SaveGroup(layout.groups[index], std::move(cutout));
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
        if (group.Is("key"))
            SavePng(Patch(DrawIcon(element, excerpts, canvas, IconSize)), images / "Repository" / (group.id + ".png"));
    }

    void PaintScenery(const Coat& coat) {
        Bitmap scenery(layout.width, layout.height);
        excerpts.Paint(coat.elements, canvas.bounds, scenery);
        background.Paint(scenery, coat.blend);
        for (auto& [index, cutout] : cutouts) {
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

    void SaveGroup(GroupLayout& group, Cutout cutout) {
        cutout.TrimScreen(PlayOf(group));
        group.covered = cutout.CoveredShare();
        const auto finish = [&](Patch& layer) { return light.Apply(wobble.Apply(std::move(layer))); };
        const Patch lit = finish(cutout.picture);
        group.light = cutout.KeptLight(lit);
        const std::optional<Piece> picture = SavePiece(lit, group.id + ".png");
        if (!picture) throw std::runtime_error(group.id + " draws nothing but its shadow");
        group.picture = *picture;
        group.shading = SavePiece(finish(cutout.shading), group.id + "_shading.png");
        group.screen = SavePiece(MatchBackground(finish(cutout.screen)), group.id + "_screen.png");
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
    std::map<size_t, Cutout> cutouts; ///< by index into the layout's groups
};

} // namespace

LocationLayout CutLocation(const std::string& name, pugi::xml_document document, const fs::path& images) {
    return Cutter(name, document, images).Run();
}

} // namespace art
