/*
 * Follows hover and press for its subclasses and tints a graphic to match. OnPointer records both
 * states even while the widget is out of use, but hands the event to OnUse only when it is usable.
 * OnAnimate picks one tint, with disuse before press and press before hover.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"

namespace engine {
namespace {

// A tint can only darken, so the resting look leaves room for the hover to be brighter.
constexpr Color restingTint{0.9f, 0.9f, 0.9f, 1};
constexpr Color hoverTint{1, 1, 1, 1};
constexpr Color pressedTint{0.68f, 0.68f, 0.68f, 1};
constexpr Color unusableTint{0.58f, 0.58f, 0.58f, 0.8f};

} // namespace

void Widget::Describe(Schema<Widget>& schema) {
    schema.Field("interactable", &Widget::interactable);
    schema.Field("showsState", &Widget::showsState);
    schema.Field("face", &Widget::face);
}

bool Widget::IsUsable() const {
    return interactable && Group::AllowsUse(*Owner());
}

bool Widget::Takes(PointerAction action) const {
    using enum PointerAction;
    return action == Enter || action == Exit || action == Press || action == Release || action == Click;
}

void Widget::OnPointer(const PointerEvent& event) {
    using enum PointerAction;
    if (event.action == Enter || event.action == Exit) hovered = event.action == Enter;
    if (event.action == Press || event.action == Release) pressed = event.action == Press;
    if (IsUsable()) OnUse(event);
}

void Widget::OnAnimate() {
    if (showsState) Tint(!IsUsable() ? unusableTint : pressed ? pressedTint : hovered ? hoverTint : restingTint);
}

void Widget::OnDisable() {
    // Cleared here so that a widget enabled again does not start out hovered or pressed.
    hovered = pressed = false;
    Tint({});
}

void Widget::Tint(const Color& tint) const {
    // Without a face or a graphic of its own there is nothing to tint.
    if (const Ref<Graphic> graphic = face ? face : Get<Graphic>()) graphic->stateTint = tint;
}

} // namespace engine
