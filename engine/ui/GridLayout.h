#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Gives every child the same size and fills row after row.
class GridLayout final : public Layout {
public:
    static void Describe(Schema<GridLayout>& schema);

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// A fixed number of columns or else of rows. With neither, a row holds as many cells as fit.
    int columns = 0;
    int rows = 0;

private:
    Vec2 Measure(const Items& items) const override;
    void Place(const Items& items, Vec2 room) const override;
    int ColumnsFor(int count) const;
};

} // namespace engine
