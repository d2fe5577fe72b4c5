/*
 * Lays children out in a line with one set of sums for both directions: Turned swaps the axes for
 * a column on the way in and again on the way out, so x runs along the line in between.
 */
#include "engine/ui/LineLayout.h"

#include "engine/scene/Schema.h"

namespace engine {

void LineLayout::Describe(Schema<LineLayout>& schema) {
    schema.Inherit<Layout>();
    schema.Field("spacing", &LineLayout::spacing);
    schema.Field("spread", &LineLayout::spread);
    schema.Field("stretch", &LineLayout::stretch);
}

void RowLayout::Describe(Schema<RowLayout>& schema) {
    schema.Inherit<LineLayout>();
}

void ColumnLayout::Describe(Schema<ColumnLayout>& schema) {
    schema.Inherit<LineLayout>();
}

Vec2 LineLayout::Measure(const Items& items) const {
    // Starting one gap short leaves gaps only between items: sizes 10 and 20 with spacing 5 give
    // 35.
    Vec2 total{items.empty() ? 0 : -spacing, 0};
    for (const Rectangle* item : items) {
        const Vec2 size = Turned(item->Size());
        total = {total.x + size.x + spacing, std::max(total.y, size.y)};
    }
    return Turned(total);
}

void LineLayout::Place(const Items& items, Vec2 room) const {
    const Vec2 shares = Turned(SpareShares(alignment));
    const float breadth = Turned(room).y;
    const float spare = Turned(room - Measure(items)).x;
    const float extra = spread && spare > 0 ? spare / static_cast<float>(items.size()) : 0;
    // Spreading 30 over three items gives each 10, of which the alignment's share lies before the
    // item.
    float along = (extra > 0 ? extra : spare) * shares.x;
    for (Rectangle* item : items) {
        Vec2 size = Turned(item->Size());
        if (stretch) size.y = breadth;
        Put(*item, Turned({along, (breadth - size.y) * shares.y}), Turned(size));
        along += size.x + spacing + extra;
    }
}

} // namespace engine
