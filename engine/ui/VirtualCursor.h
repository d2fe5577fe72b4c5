#pragma once

#include "engine/ui/InputModule.h"

namespace engine {

/// A pointer for the gamepad: the stick moves it and A presses.
class VirtualCursor final : public InputModule {
public:
    static void Describe(Schema<VirtualCursor>& schema);

    /// In screen pixels. It follows the mouse or the finger whenever one of them moves.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value);

    /// Kept at the position, and shown while the gamepad is what the player uses. It must not take hits.
    Ref<Object> cursor;
    /// Screen heights in a second at full tilt.
    float speed = 0.9f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    void Send(InputEvent::Kind kind);

    Vec2 position;
    Vec2 lastSeenPointer;
    bool inUse = false;
    bool pressing = false;
};

} // namespace engine
