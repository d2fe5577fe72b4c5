/*
 * Keeps one position that the real pointer and the gamepad's stick both move. In each frame
 * OnFrame first takes over a moved pointer, then adds the stick, and last sends moves, presses and
 * releases as simulated input from there. OnDisable sends the release that a held press still
 * needs.
 */
#include "engine/ui/VirtualCursor.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"

namespace engine {

void VirtualCursor::Describe(Schema<VirtualCursor>& schema) {
    schema.Field("cursor", &VirtualCursor::cursor);
    schema.Field("speed", &VirtualCursor::speed);
}

void VirtualCursor::SetPosition(Vec2 value) {
    const Vec2 screen = Screen().Size();
    position = {std::clamp(value.x, 0.f, screen.x), std::clamp(value.y, 0.f, screen.y)};
    if (cursor) cursor->Rect().SetWorldPosition(position);
}

void VirtualCursor::OnCreate() {
    lastSeenPointer = Controls().PointerPosition();
    SetPosition(Screen().Size() / 2);
    if (cursor) cursor->Hide();
}

void VirtualCursor::OnFrame() {
    const Input& input = Controls();
    if (std::exchange(lastSeenPointer, input.PointerPosition()) != input.PointerPosition()) {
        if (lastSeenPointer.x >= 0) position = lastSeenPointer;
        inUse = false;
    }
    // At 1000 pixels of height, 0.02 seconds and a speed of 0.9, full tilt gives 18 pixels.
    SetPosition(position + input.Stick() * (speed * Screen().Size().y * DeltaTime()));
    if (input.Stick() != Vec2{}) Send(InputEvent::Kind::PointerMove);
    if (input.WasPressed(Key::PadA)) Send(InputEvent::Kind::PointerDown);
    if (pressing && !input.IsHeld(Key::PadA)) Send(InputEvent::Kind::PointerUp);
    if (cursor) cursor->SetShown(inUse && input.GamepadPresent());
}

void VirtualCursor::OnDisable() {
    if (pressing) Send(InputEvent::Kind::PointerUp);
    if (cursor) cursor->Hide();
}

void VirtualCursor::Send(InputEvent::Kind kind) {
    if (kind != InputEvent::Kind::PointerMove) pressing = kind == InputEvent::Kind::PointerDown;
    inUse = true;
    // Keeps OnFrame from taking the simulated pointer for a moved mouse, which would clear inUse.
    lastSeenPointer = position;
    Controls().Simulate({kind, position});
}

} // namespace engine
