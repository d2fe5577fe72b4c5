/*
 * Turns each frame's raw input into pointer events. Route feeds the input to Take, which updates
 * the state kept for that pointer, and then refreshes what lies under every pointer. A press fixes
 * which objects may hear of the release, the click and the drag; later moves and the release use
 * those targets, wherever the pointer has gone. Everything goes out through Send, which looks up
 * the target's listeners at that moment.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/Services.h"
#include "engine/ui/Compositor.h"

namespace engine {
namespace {

using enum PointerAction;

std::vector<Ref<Component>> Listeners(const Ref<Object>& object, PointerAction action) {
    std::vector<Ref<Component>> listeners;
    if (!object || !object->Peek<PointerListener>()) return listeners;
    for (const auto& component : object->Components()) {
        const auto* listener = dynamic_cast<const PointerListener*>(component.get());
        if (listener && component->IsWorking() && listener->Takes(action)) listeners.emplace_back(component.get());
    }
    return listeners;
}

Ref<Object> Topmost(const PointerEvent& event) {
    return event.hovered.empty() ? nullptr : event.hovered.front();
}

/// In pixels: about two millimetres, within which a tap may wobble.
float DragThreshold() {
    constexpr float least = 10;
    constexpr float inches = 0.08f;
    // At 300 dpi this is 24 pixels; at 96 dpi it would be 7.7, so 10 is used.
    return std::max(least, Screen().Dpi() * inches);
}

} // namespace

void PointerRouter::Route(const Input& input) {
    for (const InputEvent& event : input.PointerEvents()) {
        if (event.kind == InputEvent::Kind::FocusLost) {
            for (auto& [id, pointer] : pointers) {
                Cancel(pointer);
                if (id != mousePointer) pointer.present = false;
            }
            continue;
        }
        Pointer& pointer = pointers[event.pointer];
        pointer.event.pointer = event.pointer;
        Take(pointer, event);
    }
    // Things also move beneath a pointer that rests.
    for (auto& [id, pointer] : pointers) Hover(pointer);
    // Fingers that left are dropped only after Hover has sent their Exit events.
    std::erase_if(pointers, [](const auto& entry) { return entry.first != mousePointer && !entry.second.present; });
}

PointerEvent PointerRouter::State(int pointer) const {
    if (pointer == mousePointer && latest.pointer != mousePointer) return latest;
    const auto found = pointers.find(pointer);
    return found == pointers.end() ? PointerEvent{.pointer = pointer} : found->second.event;
}

Ref<Object> PointerRouter::ObjectAt(Vec2 point) const {
    return HitTest(world, point);
}

Ref<Object> PointerRouter::Taker(Ref<Object> object, std::initializer_list<PointerAction> actions) {
    const auto takes = [&object](PointerAction action) { return !Listeners(object, action).empty(); };
    while (object && std::ranges::none_of(actions, takes)) object = object->Parent();
    return object;
}

void PointerRouter::Take(Pointer& pointer, const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::MouseLeft) {
        pointer.present = false;
        return;
    }
    if (event.kind == Kind::Wheel) {
        // A wheel event carries notches in its position, so it must not reach Move.
        pointer.event.wheel = event.position;
        Send(Taker(Topmost(pointer.event), {Wheel}), Wheel, pointer);
        return;
    }
    // The release of the last press was lost, or the mouse and the gamepad's cursor both press.
    if (event.kind == Kind::PointerDown) Cancel(pointer);
    pointer.present = true;
    Move(pointer, event.position);
    // A press or release needs the objects under it at once; plain moves wait for the Hover at the
    // end of Route.
    if (event.kind != Kind::PointerMove) Hover(pointer);
    latest = pointer.event;
    if (event.kind == Kind::PointerDown) Press(pointer);
    if (event.kind == Kind::PointerUp) {
        Release(pointer);
        pointer.present = event.pointer == mousePointer;
    }
}

void PointerRouter::Move(Pointer& pointer, Vec2 position) {
    if (std::exchange(pointer.event.position, position) == position || !pointer.dragTarget) return;
    // With a threshold of 10, a press at x 100 sends nothing at 105; at 110 it sends DragBegin and
    // then the first Drag.
    if (!pointer.dragging && Distance(position, pointer.event.pressPosition) >= DragThreshold()) {
        pointer.dragging = true;
        pointer.clickTarget = nullptr;
        Send(pointer.dragTarget, DragBegin, pointer);
    }
    if (pointer.dragging) Send(pointer.dragTarget, Drag, pointer);
}

void PointerRouter::Hover(Pointer& pointer) const {
    std::vector<Ref<Object>> now;
    for (auto object = pointer.present ? ObjectAt(pointer.event.position) : nullptr; object; object = object->Parent())
        now.push_back(object);
    // The new list is stored before anything is sent, so listeners already see it. An absent
    // pointer has an empty one, so everything it was over gets Exit.
    const std::vector<Ref<Object>> before = std::exchange(pointer.event.hovered, now);
    for (const Ref<Object>& object : before)
        if (std::ranges::find(now, object) == now.end()) Send(object, Exit, pointer);
    for (const Ref<Object>& object : now)
        if (std::ranges::find(before, object) == before.end()) Send(object, Enter, pointer);
}

void PointerRouter::Press(Pointer& pointer) {
    const Ref<Object> hit = Topmost(pointer.event);
    pointer.event.pressPosition = pointer.event.position;
    // Three separate searches, so a button can take the click while a list around it takes the
    // drag.
    pointer.pressed = Taker(hit, {PointerAction::Press, PointerAction::Release, Click});
    pointer.clickTarget = Taker(hit, {Click});
    pointer.dragTarget = Taker(hit, {DragBegin, Drag, DragEnd});
    Send(pointer.pressed, PointerAction::Press, pointer);
}

void PointerRouter::Release(Pointer& pointer) {
    // Taken out before the first send, so that no listener finds the old targets still set.
    const Ref<Object> clickTarget = std::exchange(pointer.clickTarget, nullptr);
    const Ref<Object> dragTarget = std::exchange(pointer.dragTarget, nullptr);
    Send(std::exchange(pointer.pressed, nullptr), PointerAction::Release, pointer);
    // A click needs the same taker under the pointer at the release. After a drag or a Cancel the
    // target is null, and sending to null does nothing.
    if (clickTarget == Taker(Topmost(pointer.event), {Click})) Send(clickTarget, Click, pointer);
    if (std::exchange(pointer.dragging, false)) Send(dragTarget, DragEnd, pointer);
}

void PointerRouter::Cancel(Pointer& pointer) {
    pointer.clickTarget = nullptr;
    // This still sends Release and, during a drag, DragEnd, so listeners that heard the beginning
    // also hear the end.
    Release(pointer);
}

void PointerRouter::Send(const Ref<Object>& target, PointerAction action, const Pointer& pointer) {
    for (const Ref<Component>& listener : Listeners(target, action)) {
        // A listener called earlier may have removed this one.
        if (!listener) continue;
        PointerEvent event = pointer.event;
        event.action = action;
        Guarded(*listener, [&] { dynamic_cast<PointerListener&>(*listener).OnPointer(event); });
    }
}

} // namespace engine
