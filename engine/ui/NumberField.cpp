/*
 * Keeps a typed number as text. A click sets the editing flag; from then on OnFrame edits the end
 * of the text with the keys of each frame, filtered by Accepts, until something ends the typing.
 * OnLayout copies the text and a blinking caret into the label.
 */
#include "engine/ui/NumberField.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Text.h"

namespace engine {

void NumberField::Describe(Schema<NumberField>& schema) {
    schema.Inherit<Widget>();
    schema.Field("value", &NumberField::value);
    schema.Field("label", &NumberField::label);
    schema.Field("allowFraction", &NumberField::allowFraction);
    schema.Field("maxLength", &NumberField::maxLength);
    schema.Field("onChanged", &NumberField::onChanged);
    schema.Field("onEndEdit", &NumberField::onEndEdit);
}

void NumberField::OnUse(const PointerEvent& event) {
    if (event.action == PointerAction::Click) editing = true;
}

void NumberField::OnFrame() {
    if (!editing) return;
    const Input& input = Controls();
    const std::string before = value;
    if (input.WasPressed(Key::Backspace) && !value.empty()) value.pop_back();
    if (input.WasPressed(Key::Delete)) value.clear();
    // Each character is tested against the text as it stands, so a second point in the same frame
    // is refused.
    for (const char character : input.TypedText())
        if (Accepts(character)) value += character;
    // Compared once after all keys, so one frame raises at most one change, and none when the text
    // ends up the same.
    if (value != before) onChanged.Raise(value);

    const bool pressedElsewhere = input.WasPressed("Fire1") && !Rect().ContainsWorldPoint(input.PointerPosition());
    // Tested after the typing, so digits that arrive together with Return still count.
    if (input.WasPressed(Key::Return) || pressedElsewhere || !IsUsable()) {
        editing = false;
        onEndEdit.Raise(value);
    }
}

void NumberField::OnLayout() {
    if (!label) label = Owner()->GetBelow<Text>();
    if (!label) return;
    // The unlit caret keeps its room, so that a centred number stands still.
    const char* caret = std::fmod(Now(), 1) < 0.6 ? "|" : "<color=#00000000>|</color>";
    label->text = editing ? value + caret : value;
}

// Stops the typing without raising onEndEdit; what was typed stays.
void NumberField::OnDisable() {
    Widget::OnDisable();
    editing = false;
}

bool NumberField::Accepts(char character) const {
    if (std::ssize(value) >= maxLength) return false;
    if (character == '-') return value.empty();
    if (character == '.') return allowFraction && value.find('.') == std::string::npos;
    return character >= '0' && character <= '9';
}

} // namespace engine
