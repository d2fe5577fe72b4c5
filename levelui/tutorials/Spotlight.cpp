/*
 * Refuses hits inside the button's rectangle, and on layout fits a copy of its picture over the
 * same place.
 */
#include "levelui/tutorials/Spotlight.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"

namespace fennow {

void Spotlight::Describe(Schema<Spotlight>& schema) {
    schema.Field("button", &Spotlight::button);
    schema.Field("copy", &Spotlight::copy);
}

bool Spotlight::AcceptsHit(Vec2 screenPoint) {
    return !button->Rect().ContainsWorldPoint(screenPoint);
}

void Spotlight::OnLayout() {
    // World bounds are brought into this object's own space, in which the child is placed.
    const Bounds place = Rect().WorldMatrix().Inverse() * button->Rect().WorldBounds();
    copy->sprite = button->sprite;
    copy->Rect().SetSize(place.Size());
    copy->Rect().SetLocalPosition(place.Center());
}

} // namespace fennow
