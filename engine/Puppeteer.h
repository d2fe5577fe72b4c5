#pragma once

#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/scripted/ScriptedWindow.h"

namespace engine {

/// Runs an engine without a display, on simulated time, and works it as a player would: by pointer and keys.
/// Positions are screen pixels from the bottom left. Whatever cannot be done throws, with the reason.
class Puppeteer {
public:
    /// Begins with a platform in memory, whose services can be scripted or replaced before the engine is switched on.
    Puppeteer();
    virtual ~Puppeteer();

    /// A new engine, without a scene. The one before it quits first.
    Engine& SwitchOn();
    void SwitchOff();
    Engine& Running() const;

    void Step(int frames = 1);
    void Wait(float seconds);
    /// Steps until the condition holds; false when it has not within the time.
    bool WaitFor(const std::function<bool()>& condition, float seconds = 30);
    /// Until there is such an active object, or such a scene.
    void WaitUntil(const std::string& name, float seconds = 30);

    /// The active object of that name or path.
    static Ref<Object> Named(const std::string& name);
    /// A point at which a tap reaches the object, if there is one.
    std::optional<Vec2> PointOn(const Object& object) const;
    /// Fails when something else would take the tap.
    Vec2 PointOn(const std::string& name) const;

    void Tap(const std::string& name) { Tap(PointOn(name)); }
    void Tap(Vec2 point);
    /// The pointer rests before it is let go, so nothing glides on.
    void Drag(Vec2 from, Vec2 to);
    void Press(Vec2 point) { SendPointer(InputEvent::Kind::PointerDown, point); }
    void MoveTo(Vec2 point) { SendPointer(InputEvent::Kind::PointerMove, point); }
    void Release(Vec2 point) { SendPointer(InputEvent::Kind::PointerUp, point); }
    void Wheel(float notches);
    /// Two fingers in the middle of the screen move that many pixels apart, or together.
    void Pinch(float pixels);
    void PressKey(Key key);
    void Resize(Vec2 size);
    void Focus(bool focused);
    void Shot(const std::string& file) const;

    /// Read by SwitchOn.
    EngineOptions options{.repeatable = true};
    /// Fingers instead of the mouse.
    bool touch = false;
    /// Lines below the level of an error are also passed on to the log that was there before.
    bool verbose = false;
    ScriptedWindow window;
    Platform platform;
    /// Every error logged so far.
    std::vector<std::string> errors;

private:
    void SendPointer(InputEvent::Kind kind, Vec2 point);
    bool Reaches(Vec2 point, const Object& object) const;

    LogSink earlierSink;
    std::unique_ptr<Engine> running;
};

} // namespace engine
