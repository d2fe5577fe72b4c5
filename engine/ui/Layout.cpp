/*
 * Sizes and places an object's children from the inside out. Arrange lets the children's own
 * layouts settle, gathers the items, fits the object to them where asked, and leaves the placing
 * to the derived class, which sets each item through Put.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/Schema.h"

namespace engine {
namespace {

Vec2 Total(const Margins& margins) {
    return {margins.left + margins.right, margins.bottom + margins.top};
}

} // namespace

void Layout::Describe(Schema<Layout>& schema) {
    schema.Field("padding", &Layout::padding);
    schema.Field("alignment", &Layout::alignment);
    schema.Field("fitWidth", &Layout::fitWidth);
    schema.Field("fitHeight", &Layout::fitHeight);
}

void Layout::Arrange() {
    for (const auto& child : Owner()->OwnedChildren())
        if (Layout* inner = child->Peek<Layout>(); inner && inner->IsEnabled() && child->IsShown()) inner->Arrange();
    const Items items = ShownItems();
    if (fitWidth || fitHeight) {
        const Vec2 wanted = Measure(items) + Total(padding);
        Rect().SetSize({fitWidth ? wanted.x : Rect().Size().x, fitHeight ? wanted.y : Rect().Size().y});
    }
    // Place comes after the fitting because it needs the size just set.
    if (!items.empty()) Place(items, Rect().Size() - Total(padding));
}

Vec2 Layout::PreferredSize() const {
    return Measure(ShownItems()) + Total(padding);
}

void Layout::Put(Rectangle& item, Vec2 corner, Vec2 size) const {
    item.SetAnchors({0, 1}, {0, 1});
    item.SetRelativeSize(size);
    // Positions grow upwards from the top edge: without padding, corner (10, 5), size (20, 30) and
    // a central pivot give (20, -20).
    item.SetPosition(Vec2{padding.left + corner.x, -padding.top - corner.y - size.y} + size * item.Pivot());
}

Layout::Items Layout::ShownItems() const {
    Items items;
    for (const auto& child : Owner()->OwnedChildren())
        if (child->IsShown() && !child->Peek<LayoutIgnore>()) items.push_back(&child->Rect());
    return items;
}

} // namespace engine
