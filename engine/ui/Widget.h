#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

/// What buttons, toggles and sliders share: they can be out of use, and they show hover, press and disuse.
/// One that is out of use still swallows the click; a disabled component lets it pass to its parents.
class Widget : public Component, public PointerListener {
public:
    static void Describe(Schema<Widget>& schema);

    /// Interactable, and no group forbids it.
    bool IsUsable() const;
    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    bool interactable = true;
    /// False for a widget that always looks the same.
    bool showsState = true;
    /// The graphic that shows the state; the widget's own when unset.
    Ref<Graphic> face;

protected:
    /// A pointer event while the widget is usable.
    virtual void OnUse(const PointerEvent& event) = 0;
    void OnAnimate() override;
    void OnDisable() override;

private:
    void Tint(const Color& tint) const;

    bool hovered = false;
    bool pressed = false;
};

} // namespace engine
