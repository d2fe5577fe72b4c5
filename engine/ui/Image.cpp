#include "engine/ui/Image.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

Bounds FilledPart(const Bounds& area, float share, Image::FillFrom from) {
    const Vec2 rest = area.Size() * (1 - Clamp01(share));
    switch (from) {
    case Image::FillFrom::Left: return Bounds::Between(area.Min(), area.Max() - Vec2{rest.x, 0});
    case Image::FillFrom::Right: return Bounds::Between(area.Min() + Vec2{rest.x, 0}, area.Max());
    case Image::FillFrom::Bottom: return Bounds::Between(area.Min(), area.Max() - Vec2{0, rest.y});
    case Image::FillFrom::Top: return Bounds::Between(area.Min() + Vec2{0, rest.y}, area.Max());
    }
    return area;
}

/// The part of the source that shows in a part of the area.
Bounds SourceFor(const Bounds& part, const Bounds& area, const Bounds& source) {
    const Vec2 density{source.width / area.width, source.height / area.height};
    const Vec2 start = source.Min() + (part.Min() - area.Min()) * density;
    return Bounds::Between(start, start + part.Size() * density);
}

/// One of the nine cells into which a border divides a rectangle.
Bounds Cell(const Bounds& whole, const Margins& border, float scale, std::size_t column, std::size_t row) {
    const std::array xs{whole.x, whole.x + border.left * scale, whole.Max().x - border.right * scale, whole.Max().x};
    const std::array ys{whole.y, whole.y + border.bottom * scale, whole.Max().y - border.top * scale, whole.Max().y};
    return Bounds::Between({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
}

} // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("sprite", &Image::sprite);
    schema.Field("material", &Image::material);
    schema.Field("keepAspect", &Image::keepAspect);
    schema.Field("cover", &Image::cover);
    schema.Field("fill", &Image::fill);
    schema.Field("fillFrom", &Image::fillFrom);
    schema.Field("borderScale", &Image::borderScale);
}

void Image::Draw(const Painter& painter) {
    const Bounds area = Area();
    const Bounds filled = FilledPart(area, fill, fillFrom);
    if (!sprite) return painter.Draw(filled, nullptr, {}, color, material, tones);

    const auto draw = [&](const Bounds& cell, const Bounds& source) {
        const Bounds part = fill >= 1 ? cell : cell.Intersection(filled);
        if (!part.IsEmpty()) painter.Draw(part, sprite->texture, SourceFor(part, cell, source), color, material, tones);
    };
    if (!IsSliced()) return draw(area, sprite->region);

    // Borders that do not fit shrink together, so corners keep their shape.
    const Margins& border = sprite->border;
    const float scale = std::min({borderScale, area.width / std::max(border.left + border.right, 1.f),
                                  area.height / std::max(border.bottom + border.top, 1.f)});
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            draw(Cell(area, border, scale, column, row), Cell(sprite->region, border, 1, column, row));
}

void Image::SetNativeSize() {
    if (!sprite) return;
    Rect().SetAnchors(Rect().AnchorMin(), Rect().AnchorMin());
    Rect().SetRelativeSize(sprite->Size());
}

bool Image::IsSliced() const {
    return sprite && sprite->border.left + sprite->border.bottom + sprite->border.right + sprite->border.top > 0;
}

Bounds Image::Area() const {
    const Bounds whole = Rect().LocalBounds();
    if (!(keepAspect || cover) || !sprite) return whole;
    const Vec2 scale{whole.width / sprite->Size().x, whole.height / sprite->Size().y};
    const Vec2 size = sprite->Size() * (cover ? std::max(scale.x, scale.y) : std::min(scale.x, scale.y));
    return Bounds::Between(-size * Rect().Pivot(), size - size * Rect().Pivot());
}

} // namespace engine
