#pragma once

#include "engine/input/InputEvent.h"

#include <bitset>
#include <string_view>
#include <vector>

namespace engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended };

    int finger = 0;
    Vec2 position;
    /// In this frame.
    Vec2 movement;
    Phase phase = Phase::Began;
};

/// The state of mouse, fingers, keyboard and gamepad in this frame.
///
/// Named buttons: "Fire1" (a click, a tap or the gamepad's A), "Cancel", "Gamepad_B", "Gamepad_X", "Gamepad_Y" and
/// "Gamepad_Menu". Named axes: "Horizontal" and "Vertical" (arrows, WASD, stick; -1 to 1) and "Mouse ScrollWheel"
/// (0.1 a notch). Any other name throws.
class Input final {
public:
    /// The mouse or the first finger, whichever was used last.
    Vec2 PointerPosition() const { return pointerPosition; }
    /// False while the player uses the touch screen.
    bool MousePresent() const { return mousePresent; }
    bool GamepadPresent() const { return gamepadPresent; }
    /// The primary mouse button, or a finger.
    bool IsPointerHeld() const { return held[pointerButton]; }
    /// In the order in which the fingers came down. A lifted finger stays for one frame.
    const std::vector<Touch>& Touches() const { return touches; }

    bool IsHeld(Key key) const { return held[static_cast<std::size_t>(key)]; }
    bool WasPressed(Key key) const { return pressed[static_cast<std::size_t>(key)]; }
    bool WasReleased(Key key) const { return released[static_cast<std::size_t>(key)]; }
    bool IsHeld(std::string_view button) const { return (held & KeysOf(button)).any(); }
    bool WasPressed(std::string_view button) const { return (pressed & KeysOf(button)).any(); }
    bool WasReleased(std::string_view button) const { return (released & KeysOf(button)).any(); }
    float Axis(std::string_view axis) const;
    Vec2 Stick() const { return stick; }
    const std::string& TypedText() const { return typed; }

    /// Makes a pointer event happen in the next frame, as if the player had caused it.
    void Simulate(const InputEvent& event) { simulated.push_back(event); }

    // The engine's side.
    void BeginFrame();
    void Take(const InputEvent& event);
    /// This frame's pointer and wheel events and losses of focus, in their order.
    const std::vector<InputEvent>& PointerEvents() const { return pointerEvents; }

private:
    static constexpr std::size_t pointerButton = static_cast<std::size_t>(Key::Count);
    using Keys = std::bitset<pointerButton + 1>;

    static Keys KeysOf(std::string_view button);
    void SetHeld(std::size_t key, bool down);
    void TakePointer(const InputEvent& event);
    void TakeTouch(const InputEvent& event);

    Keys held;
    Keys pressed;
    Keys released;
    /// Until the mouse first moves it is nowhere, least of all in a corner where it would scroll the view.
    Vec2 pointerPosition{-1, -1};
    Vec2 stick;
    float wheel = 0;
    bool mousePresent = true;
    bool gamepadPresent = false;
    std::string typed;
    std::vector<Touch> touches;
    std::vector<InputEvent> pointerEvents;
    std::vector<InputEvent> simulated;
};

} // namespace engine
