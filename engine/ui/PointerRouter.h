#pragma once

#include "engine/ui/PointerEvent.h"

#include <initializer_list>
#include <map>

namespace engine {

class Input;

/// Turns the mouse and the fingers into pointer events for the objects under them.
class PointerRouter final {
public:
    explicit PointerRouter(const World& scene) : world(scene) {}

    void Route(const Input& input);

    /// The latest state of a pointer. The mouse's id also stands for a finger, the one used last.
    PointerEvent State(int pointer) const;
    bool IsOverObject(int pointer = mousePointer) const { return !State(pointer).hovered.empty(); }
    /// The object that a press at this point would land on.
    Ref<Object> ObjectAt(Vec2 point) const;
    /// The object, or the first of its parents, that takes one of the actions.
    static Ref<Object> Taker(Ref<Object> object, std::initializer_list<PointerAction> actions);

private:
    struct Pointer {
        PointerEvent event;
        bool present = true;
        bool dragging = false;
        Ref<Object> pressed;
        Ref<Object> clickTarget;
        Ref<Object> dragTarget;
    };

    void Take(Pointer& pointer, const InputEvent& event);
    void Move(Pointer& pointer, Vec2 position);
    void Hover(Pointer& pointer) const;
    static void Press(Pointer& pointer);
    static void Release(Pointer& pointer);
    /// Ends a press or a drag without a click.
    static void Cancel(Pointer& pointer);
    static void Send(const Ref<Object>& target, PointerAction action, const Pointer& pointer);

    const World& world;
    std::map<int, Pointer> pointers;
    PointerEvent latest;
};

} // namespace engine
