/*
 * Loads each piece from the folder and lays it over one bitmap, the tiles first and then the
 * groups in the order of the layout, so that later pieces cover earlier ones.
 */
#include "tools/art/location/Assemble.h"

#include "tools/art/image/ImageFile.h"
#include "tools/art/location/Canvas.h"

namespace art {

Bitmap Assemble(const LocationLayout& layout, const fs::path& folder) {
    Bitmap whole(layout.width, layout.height);
    const Canvas canvas{whole.Bounds(), layout.IsPanorama()};
    const auto draw = [&](const Piece& piece) {
        const Bitmap pixels = LoadImage(folder / piece.file);
        ForEachPixel(piece.area, [&](int x, int y) {
            // On a panorama 1000 wide, x = 1005 lands on column 5 and x = -3 on 997.
            const int column = canvas.Column(x);
            whole.Set(column, y, pixels.At(x - piece.area.x, y - piece.area.y).Over(whole.At(column, y)));
        });
    };
    for (const Piece& tile : layout.tiles) draw(tile);
    for (const GroupLayout& group : layout.groups) {
        if (!group.ShownAtFirst()) continue;
        // The shading must come before the picture to lie beneath it.
        if (group.shading) draw(*group.shading);
        draw(group.picture);
        if (group.screen) draw(*group.screen);
    }
    return whole;
}

} // namespace art
