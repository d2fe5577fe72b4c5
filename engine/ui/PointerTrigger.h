#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

/// Binds pointer actions to handlers in a scene file: onEnter, onExit, onPress, onRelease, onClick, onDragBegin,
/// onDrag, onDragEnd and onWheel. It takes only the actions that are bound.
class PointerTrigger final : public Component, public PointerListener {
public:
    static void Describe(Schema<PointerTrigger>& schema);

    bool Takes(PointerAction action) const override;
    void OnPointer(const PointerEvent& event) override;

    Event<PointerEvent> onEnter, onExit, onPress, onRelease, onClick, onDragBegin, onDrag, onDragEnd, onWheel;
};

} // namespace engine
