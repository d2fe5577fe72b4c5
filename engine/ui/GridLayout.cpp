#include "engine/ui/GridLayout.h"

#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"

namespace engine {

void GridLayout::Describe(Schema<GridLayout>& schema) {
    schema.Inherit<Layout>();
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Field("spacing", &GridLayout::spacing);
    schema.Field("columns", &GridLayout::columns);
    schema.Field("rows", &GridLayout::rows);
}

int GridLayout::ColumnsFor(int count) const {
    if (columns > 0) return std::min(columns, count);
    if (rows > 0) return (count - 1) / rows + 1;
    constexpr float slack = 0.01f;
    const float width = Rect().Size().x - padding.left - padding.right;
    return std::clamp(FloorToInt((width + spacing.x + slack) / (cellSize.x + spacing.x)), 1, count);
}

Vec2 GridLayout::Measure(const Items& items) const {
    if (items.empty()) return {};
    const int count = static_cast<int>(items.size());
    const int across = ColumnsFor(count);
    const int down = (count + across - 1) / across;
    return (cellSize + spacing) * Vec2{static_cast<float>(across), static_cast<float>(down)} - spacing;
}

void GridLayout::Place(const Items& items, Vec2 room) const {
    const Vec2 start = (room - Measure(items)) * SpareShares(alignment);
    const int across = ColumnsFor(static_cast<int>(items.size()));
    int index = 0;
    for (Rectangle* item : items) {
        const auto [row, column] = std::div(index++, across);
        Put(*item, start + (cellSize + spacing) * Vec2{static_cast<float>(column), static_cast<float>(row)}, cellSize);
    }
}

} // namespace engine
