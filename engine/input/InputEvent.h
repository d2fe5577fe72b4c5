#pragma once

#include "engine/scene/Geometry.h"

#include <string>

namespace engine {

/// The keys and gamepad buttons that the engine tells apart.
enum class Key {
    Escape,
    Return,
    Space,
    Delete,
    Backspace,
    RightBracket,
    Left,
    Right,
    Up,
    Down,
    W,
    A,
    S,
    D,
    PadA,
    PadB,
    PadX,
    PadY,
    PadMenu,
    PadBack,
    Count
};

/// The pointer id of the mouse; fingers count from 0.
inline constexpr int mousePointer = -1;

/// Something that happened to the window. Positions are screen pixels from the bottom left.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        MouseLeft,
        Wheel,
        KeyDown,
        KeyUp,
        Text,
        Stick,
        PadConnected,
        PadDisconnected,
        FocusGained,
        FocusLost,
        Exposed,
        Quit
    };

    Kind kind;
    /// For the wheel, its notches; for the stick, its tilt from -1 to 1.
    Vec2 position{};
    int pointer = mousePointer;
    Key key = Key::Count;
    std::string text{};
};

} // namespace engine
