#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Object.h"

namespace engine {

enum class PointerAction { Enter, Exit, Press, Release, Click, DragBegin, Drag, DragEnd, Wheel };

/// What the mouse or one finger is doing. Positions are screen pixels.
struct PointerEvent {
    PointerAction action = PointerAction::Enter;
    int pointer = mousePointer;
    Vec2 position{};
    Vec2 pressPosition{};
    /// In notches.
    Vec2 wheel{};
    /// The object under the pointer, then its parents.
    std::vector<Ref<Object>> hovered{};

    bool IsPartOfDrag() const {
        return action == PointerAction::DragBegin || action == PointerAction::Drag || action == PointerAction::DragEnd;
    }
};

/// For a component that hears the pointer while it is enabled.
///
/// Enter and Exit reach the object under the pointer and all its parents. Anything else goes up to the first object
/// with a listener that takes it. Release goes to what was pressed; the three actions of a drag all go to the first
/// object that takes any of them, and a drag cancels the click.
class PointerListener {
public:
    virtual bool Takes(PointerAction action) const = 0;
    virtual void OnPointer(const PointerEvent& event) = 0;

protected:
    ~PointerListener() = default;
};

} // namespace engine
