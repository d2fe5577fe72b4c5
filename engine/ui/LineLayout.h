#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// What rows and columns share. The children keep their own sizes unless a field says otherwise.
class LineLayout : public Layout {
public:
    static void Describe(Schema<LineLayout>& schema);

    float spacing = 0;
    /// Spare room along the line is shared out among the children's places.
    bool spread = false;
    /// Each child is as tall as the row, or as wide as the column.
    bool stretch = false;

protected:
    explicit LineLayout(bool downwards) : vertical(downwards) {}

private:
    Vec2 Measure(const Items& items) const override;
    void Place(const Items& items, Vec2 room) const override;
    /// Between (x, y) and (along the line, across it), in either direction.
    Vec2 Turned(Vec2 value) const { return vertical ? Vec2{value.y, value.x} : value; }

    bool vertical;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    static void Describe(Schema<RowLayout>& schema);
    RowLayout() : LineLayout(false) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    static void Describe(Schema<ColumnLayout>& schema);
    ColumnLayout() : LineLayout(true) {}
};

} // namespace engine
