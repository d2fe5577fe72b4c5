#include "engine/ui/Button.h"

#include "engine/scene/Schema.h"

namespace engine {

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Widget>();
    schema.Field("onClick", &Button::onClick);
}

void Button::OnUse(const PointerEvent& event) {
    if (event.action == PointerAction::Click) onClick.Raise();
}

} // namespace engine
