/*
 * Gathers input events into the state that the game queries during a frame. BeginFrame must come
 * first: it clears what belonged to the last frame, while held keys, stick and pointer position
 * carry over. Take then adds each event, sending pointer events through TakePointer and, for
 * fingers, on to TakeTouch. Key and button changes go through SetHeld, which keeps held, pressed
 * and released in step.
 */
#include "engine/input/Input.h"

#include <array>
#include <stdexcept>
#include <utility>

namespace engine {

using Kind = InputEvent::Kind;

float Input::Axis(std::string_view axis) const {
    const auto tilt = [this](float analog, Key less, Key alsoLess, Key more, Key alsoMore) {
        // Keys win over the stick, but opposite keys cancel: with Left and D held this is 1 - 1 =
        // 0, and the stick's value counts.
        const int digital = int{IsHeld(more) || IsHeld(alsoMore)} - int{IsHeld(less) || IsHeld(alsoLess)};
        return digital != 0 ? static_cast<float>(digital) : analog;
    };
    constexpr float perNotch = 0.1f;
    if (axis == "Horizontal") return tilt(stick.x, Key::Left, Key::A, Key::Right, Key::D);
    if (axis == "Vertical") return tilt(stick.y, Key::Down, Key::S, Key::Up, Key::W);
    if (axis == "Mouse ScrollWheel") return wheel * perNotch;
    throw std::invalid_argument("there is no axis " + std::string(axis));
}

// "Fire1" sets two bits, the gamepad's A and the pointer, so either one answers for it. For the
// other names the second set writes false and changes nothing.
Input::Keys Input::KeysOf(std::string_view button) {
    constexpr std::array<std::pair<std::string_view, Key>, 6> bindings{{{"Fire1", Key::PadA},
                                                                        {"Cancel", Key::PadBack},
                                                                        {"Gamepad_B", Key::PadB},
                                                                        {"Gamepad_X", Key::PadX},
                                                                        {"Gamepad_Y", Key::PadY},
                                                                        {"Gamepad_Menu", Key::PadMenu}}};
    for (const auto& [name, key] : bindings)
        if (name == button) return Keys().set(static_cast<std::size_t>(key)).set(pointerButton, key == Key::PadA);
    throw std::invalid_argument("there is no button " + std::string(button));
}

void Input::BeginFrame() {
    pressed.reset();
    released.reset();
    wheel = 0;
    typed.clear();
    pointerEvents.clear();
    // Ended touches go before the rest are reset to Stationary; the other way round they would
    // lose that phase and stay for good.
    std::erase_if(touches, [](const Touch& touch) { return touch.phase == Touch::Phase::Ended; });
    for (Touch& touch : touches) touch = {touch.finger, touch.position, {}, Touch::Phase::Stationary};
    // The button behind a simulated press has already counted as "Fire1", so only the pointer itself follows.
    for (const InputEvent& event : std::exchange(simulated, {})) {
        // Simulated events stand ahead of this frame's real ones and leave touches and the held
        // button alone.
        pointerPosition = event.position;
        pointerEvents.push_back(event);
    }
}

void Input::Take(const InputEvent& event) {
    switch (event.kind) {
    case Kind::PointerDown:
    case Kind::PointerMove:
    case Kind::PointerUp: TakePointer(event); break;
    // The wheel adds up over the frame and also falls through, so that it is listed among the
    // pointer events.
    case Kind::Wheel: wheel += event.position.y; [[fallthrough]];
    case Kind::MouseLeft: pointerEvents.push_back(event); break;
    case Kind::KeyDown:
    case Kind::KeyUp: SetHeld(static_cast<std::size_t>(event.key), event.kind == Kind::KeyDown); break;
    case Kind::Text: typed += event.text; break;
    case Kind::Stick: stick = event.position; break;
    case Kind::PadConnected:
    case Kind::PadDisconnected:
        gamepadPresent = event.kind == Kind::PadConnected;
        // Reset on both occasions, so a stick tilted while its gamepad is unplugged does not stay
        // tilted.
        stick = {};
        break;
    case Kind::FocusLost:
        // Keys that are let go elsewhere must neither stick nor count as released.
        held &= Keys().set(pointerButton);
        // The pointer's bit was spared above so that SetHeld still sees it change and marks the
        // release.
        stick = {};
        // Whatever the pointer holds is put down, since its release may never be reported.
        SetHeld(pointerButton, false);
        for (Touch& touch : touches) touch.phase = Touch::Phase::Ended;
        pointerEvents.push_back(event);
        break;
    default: break;
    }
    // A drag that leaves the window keeps its last position; otherwise the pointer is nowhere
    // again.
    if (event.kind == Kind::MouseLeft && !IsPointerHeld()) pointerPosition = {-1, -1};
}

void Input::SetHeld(std::size_t key, bool down) {
    // A repeated key down is no new press. Down and up within one frame leave the key marked both
    // pressed and released, though not held.
    if (held[key] == down) return;
    held[key] = down;
    (down ? pressed : released).set(key);
}

void Input::TakePointer(const InputEvent& event) {
    const auto isDown = [](const Touch& touch) { return touch.phase != Touch::Phase::Ended; };
    // Found before TakeTouch, which may add to the list and so make this iterator invalid; it must
    // not be used after that call.
    const auto firstDown = std::ranges::find_if(touches, isDown);
    mousePresent = event.pointer == mousePointer;
    // While one finger is down a second does not move the pointer; with none down, the new finger
    // takes it over.
    if (mousePresent || firstDown == touches.end() || firstDown->finger == event.pointer)
        pointerPosition = event.position;
    if (!mousePresent) TakeTouch(event);
    pointerEvents.push_back(event);
    if (event.kind == Kind::PointerMove) return;
    // With fingers the button is held as long as one is down, so lifting one of two releases
    // nothing.
    SetHeld(pointerButton, mousePresent ? event.kind == Kind::PointerDown : std::ranges::any_of(touches, isDown));
}

void Input::TakeTouch(const InputEvent& event) {
    if (event.kind == Kind::PointerDown) {
        touches.push_back({event.pointer, event.position, {}, Touch::Phase::Began});
        return;
    }
    for (Touch& touch : touches) {
        // An ended touch stays listed for the rest of the frame, so a new touch with the same
        // finger number must not alter it.
        if (touch.finger != event.pointer || touch.phase == Touch::Phase::Ended) continue;
        // Moves within a frame add up: from 10 to 14 to 20 gives 4 + 6 = 10. A touch that began in
        // this frame stays Began even if it moves.
        touch.movement += event.position - std::exchange(touch.position, event.position);
        if (event.kind == Kind::PointerUp)
            touch.phase = Touch::Phase::Ended;
        else if (touch.phase == Touch::Phase::Stationary)
            touch.phase = Touch::Phase::Moved;
    }
}

} // namespace engine
