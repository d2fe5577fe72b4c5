#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// A switch that each click turns over.
class Toggle final : public Widget {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return on; }
    /// Raises `onChanged` when that is a change.
    void SetOn(bool value);
    void SetOnQuietly(bool value);

    /// Shown while the switch is on.
    Ref<Object> mark;
    Event<bool> onChanged;

private:
    void OnCreate() override { SetOnQuietly(on); }
    void OnUse(const PointerEvent& event) override;

    bool on = false;
};

} // namespace engine
