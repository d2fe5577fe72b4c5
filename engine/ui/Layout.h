#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"

namespace engine {

/// Places the shown children of its object, in every frame and on demand. It anchors them to the upper left corner.
class Layout : public Component {
public:
    static void Describe(Schema<Layout>& schema);

    /// Layouts on the children come first, so that their sizes are known.
    void Arrange();
    /// The room that the children and the padding need.
    Vec2 PreferredSize() const;

    Margins padding;
    Alignment alignment = Alignment::UpperLeft;
    /// The object takes the preferred width or height.
    bool fitWidth = false;
    bool fitHeight = false;

protected:
    using Items = std::vector<Rectangle*>;

    virtual Vec2 Measure(const Items& items) const = 0;
    /// `room` is the size inside the padding.
    virtual void Place(const Items& items, Vec2 room) const = 0;
    /// `corner` is the item's upper left one, measured rightwards and downwards from that of the room.
    void Put(Rectangle& item, Vec2 corner, Vec2 size) const;

private:
    void OnLayout() override { Arrange(); }
    Items ShownItems() const;
};

/// Beside a child of a layout: the layout leaves that child alone.
class LayoutIgnore final : public Component {};

} // namespace engine
