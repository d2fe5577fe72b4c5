#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Text;

/// A box for typing a number. A click starts the typing; Return or a press elsewhere ends it.
class NumberField final : public Widget {
public:
    static void Describe(Schema<NumberField>& schema);

    /// What has been typed; it may be empty or a lone sign.
    const std::string& Value() const { return value; }
    /// Raises no event.
    void SetValue(std::string typed) { value = std::move(typed); }
    bool IsEditing() const { return editing; }

    /// Shows the number; the first text below the field when unset.
    Ref<Text> label;
    bool allowFraction = false;
    int maxLength = 9;
    Event<std::string> onChanged;
    Event<std::string> onEndEdit;

private:
    void OnUse(const PointerEvent& event) override;
    void OnFrame() override;
    void OnLayout() override;
    void OnDisable() override;
    bool Accepts(char character) const;

    std::string value;
    bool editing = false;
};

} // namespace engine
