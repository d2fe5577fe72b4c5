/*
 * A click runs through SetOn, which updates the state and its mark before it raises onChanged, so
 * that a handler asking IsOn gets the new answer.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Schema.h"

namespace engine {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Widget>();
    schema.Field("on", &Toggle::on);
    schema.Field("mark", &Toggle::mark);
    schema.Field("onChanged", &Toggle::onChanged);
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    SetOnQuietly(value);
    onChanged.Raise(value);
}

void Toggle::SetOnQuietly(bool value) {
    on = value;
    if (mark) mark->SetShown(on);
}

void Toggle::OnUse(const PointerEvent& event) {
    if (event.action == PointerAction::Click) SetOn(!on);
}

} // namespace engine
