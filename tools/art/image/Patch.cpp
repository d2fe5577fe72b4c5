/*
 * Stores an area of the canvas row by row and converts between canvas coordinates and those of a
 * bitmap, which start at 0. Reading outside the area gives a default colour, but writing there is
 * not checked, so the methods here keep their writes within the area.
 */
#include "tools/art/image/Patch.h"

namespace art {

Patch::Patch(const Rect& area) : area(area), pixels(size_t(area.width) * size_t(area.height)) {}

Patch::Patch(const Bitmap& bitmap, int x, int y) : Patch(Rect{x, y, bitmap.Width(), bitmap.Height()}) {
    ForEachPixel(area, [&](int px, int py) { Set(px, py, bitmap.At(px - x, py - y)); });
}

Rect Patch::Extent(float threshold) const {
    // The bounds start inside out, so the first pixel found sets all four sides. If none is found,
    // right never passes left and the result is the empty rectangle.
    int left = area.Right(), top = area.Bottom(), right = area.x, bottom = area.y;
    ForEachPixel(area, [&](int x, int y) {
        if (At(x, y).a <= threshold) return;
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    });
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

Patch Patch::Cropped(const Rect& newArea) const {
    Patch result(newArea);
    // Only the overlap is copied; the rest of the new area keeps the default colour.
    ForEachPixel(newArea.Within(area), [&](int x, int y) { result.Set(x, y, At(x, y)); });
    return result;
}

Bitmap Patch::ToBitmap() const {
    Bitmap bitmap(area.width, area.height);
    ForEachPixel(area, [&](int x, int y) { bitmap.Set(x - area.x, y - area.y, At(x, y)); });
    return bitmap;
}

void Patch::Spread(const std::function<bool(int x, int y)>& known, int reach) {
    constexpr int Unreached = -1;
    const auto around = [this](int x, int y) { return Rect{x - 1, y - 1, 3, 3}.Within(area); };
    std::vector<int> ringOf(pixels.size(), Unreached);
    std::vector<std::pair<int, int>> front;
    ForEachPixel(area, [&](int x, int y) {
        if (!known(x, y)) return;
        ringOf[Index(x, y)] = 0;
        front.emplace_back(x, y);
    });

    for (int ring = 1; ring <= reach && !front.empty(); ++ring) {
        std::vector<std::pair<int, int>> next;
        for (const auto& point : front) {
            ForEachPixel(around(point.first, point.second), [&](int x, int y) {
                if (ringOf[Index(x, y)] != Unreached) return;
                ringOf[Index(x, y)] = ring;
                next.emplace_back(x, y);
            });
        }
        // The whole ring is numbered before it is coloured, and only the previous ring is
        // averaged, so the order of visits does not matter. Each point was reached from that ring,
        // so count is at least 1: two such neighbours with red 0.2 and 0.4 give 0.3.
        for (const auto& point : next) {
            Colour sum;
            float count = 0;
            ForEachPixel(around(point.first, point.second), [&](int x, int y) {
                if (ringOf[Index(x, y)] != ring - 1) return;
                sum = sum + At(x, y);
                ++count;
            });
            Set(point.first, point.second, sum * (1 / count));
        }
        front = std::move(next);
    }
}

} // namespace art
