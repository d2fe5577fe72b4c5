/*
 * Turns a pointer position into a number and the number into anchors. OnUse measures the pointer
 * on the track and hands the result to SetValue, which limits it and raises onChanged. OnLayout
 * places the fill and the handle by the value's share of the range.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Schema.h"

namespace engine {

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Widget>();
    schema.Field("value", &Slider::value);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("wholeNumbers", &Slider::wholeNumbers);
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("onChanged", &Slider::onChanged);
}

void Slider::SetValue(float wanted) {
    const float before = value;
    SetValueQuietly(wanted);
    // The limited values are compared, so dragging on past the end raises nothing more.
    if (value != before) onChanged.Raise(value);
}

void Slider::SetValueQuietly(float wanted) {
    // The limits come after the rounding: with a maxValue of 2.5, a wanted 2.6 becomes 3 and then
    // 2.5.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
}

bool Slider::Takes(PointerAction action) const {
    return Widget::Takes(action) || action == PointerAction::Drag;
}

void Slider::OnUse(const PointerEvent& event) {
    if (event.action != PointerAction::Press && !event.IsPartOfDrag()) return;
    const Rectangle& track = handle ? handle->Parent()->Rect() : Rect();
    const Bounds span = track.LocalBounds();
    if (span.width > 0) SetValue(Lerp(minValue, maxValue, (track.ToLocal(event.position).x - span.x) / span.width));
}

void Slider::OnLayout() {
    const float share = maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0;
    if (fill) fill->Rect().SetAnchors(fill->Rect().AnchorMin(), {share, fill->Rect().AnchorMax().y});
    if (handle) handle->Rect().SetAnchors({share, handle->Rect().AnchorMin().y}, {share, handle->Rect().AnchorMax().y});
}

} // namespace engine
