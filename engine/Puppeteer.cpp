/*
 * Drives an engine frame by frame on a window and a platform that outlive it. The acting methods
 * put events into the scripted window and then step, and a step moves the scripted clock before it
 * runs one frame. The waits are built on those steps and measure time by the engine's own clock. A
 * tap by name first searches for a point that the pointer router would give to that object.
 * SwitchOn must come before whatever needs a running engine, while errors are gathered from
 * construction to destruction.
 */
#include "engine/Puppeteer.h"

#include "engine/assets/Numbers.h"
#include "engine/platform/scripted/ScriptedPlatform.h"

namespace engine {

using Kind = InputEvent::Kind;

// The sink holds this object's address, so it must stay in place until the destructor puts the
// earlier sink back.
Puppeteer::Puppeteer() : platform(MakeScriptedPlatform()) {
    earlierSink = SetLogSink([this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) errors.emplace_back(message);
        if (level == LogLevel::Error || verbose) earlierSink(level, message);
    });
}

// The engine quits while the sink is still in place, so errors logged on the way out are still
// recorded.
Puppeteer::~Puppeteer() {
    SwitchOff();
    SetLogSink(earlierSink);
}

Engine& Puppeteer::SwitchOn() {
    SwitchOff();
    // The engine gets its own copy of the options but refers to the window and the platform, so a
    // later engine finds them as the earlier one left them.
    running = std::make_unique<Engine>(options, window, platform);
    // A touch screen makes itself known by a first touch; this one falls beside the screen and is gone by the first
    // frame.
    for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
        if (touch) running->input.Take({kind, {-1, -1}, 0});
    return *running;
}

// Quit runs while the engine is still held; a second call finds none and does nothing.
void Puppeteer::SwitchOff() {
    if (running) running->Quit();
    running.reset();
}

Engine& Puppeteer::Running() const {
    if (!running) throw std::logic_error("the engine is not switched on");
    return *running;
}

void Puppeteer::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Read again for each frame, since the game may change its rate during a step. At 60 a
        // frame takes 1/60 s.
        const float seconds = 1.f / static_cast<float>(Running().frameRate);
        // A clock of another kind, put in by a test, is left to run by itself.
        if (auto* clock = dynamic_cast<ScriptedClock*>(platform.clock.get())) clock->Advance(seconds);
        running->Step(seconds);
    }
}

void Puppeteer::Wait(float seconds) {
    // Rounds up to whole frames: 0.51 s at 60 frames a second is 30.6, so 31 frames run.
    Step(CeilToInt(seconds * static_cast<float>(Running().frameRate)));
}

bool Puppeteer::WaitFor(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first step and again before giving up, so one that
    // already holds costs no frame, even with a time of 0.
    for (const double deadline = Now() + seconds; !condition(); Step())
        if (Now() >= deadline) return false;
    return true;
}

void Puppeteer::WaitUntil(const std::string& name, float seconds) {
    if (!WaitFor([&] { return Scenes().Active().name == name || Find(name); }, seconds))
        throw std::runtime_error(name + " did not come within " + FormatFloat(seconds) + " s; the scene is " +
                                 Scenes().Active().name);
}

Ref<Object> Puppeteer::Named(const std::string& name) {
    Ref<Object> object = Find(name);
    if (!object) throw std::runtime_error("there is no active object " + name + " in " + Scenes().Active().name);
    return object;
}

std::optional<Vec2> Puppeteer::PointOn(const Object& object) const {
    // Only the part on the screen is searched; an object wholly outside has no point.
    const Bounds seen = object.Rect().WorldBounds().Intersection(Bounds::Between({}, window.Size()));
    if (seen.IsEmpty()) return std::nullopt;
    // Rings around the middle, since the middle itself may be a hole in the picture or lie under something else.
    constexpr int rings = 5;
    // Ring 0 is the middle alone and ring 4 reaches 4/9 of the size to each side, so no point lies
    // on the edge. On a width of 90 the points are 10 apart and end 40 from the middle.
    for (int ring = 0; ring < rings; ++ring) {
        for (int x = -ring; x <= ring; ++x) {
            for (int y = -ring; y <= ring; ++y) {
                // Inner points were tried by the smaller rings; ring 2 adds 16 of its 25.
                if (std::max(std::abs(x), std::abs(y)) != ring) continue;
                const Vec2 share = Vec2{static_cast<float>(x), static_cast<float>(y)} / (2 * rings - 1);
                if (const Vec2 point = seen.Center() + seen.Size() * share; Reaches(point, object)) return point;
            }
        }
    }
    return std::nullopt;
}

Vec2 Puppeteer::PointOn(const std::string& name) const {
    const Ref<Object> object = Named(name);
    if (const auto point = PointOn(*object)) return *point;
    const Ref<Object> other = Pointers().ObjectAt(object->Rect().WorldBounds().Center());
    throw std::runtime_error("a tap on " + name + " would go to " + (other ? other->Path() : "nothing"));
}

bool Puppeteer::Reaches(Vec2 point, const Object& object) const {
    const Ref<Object> hit = Running().pointers.ObjectAt(point);
    // Nothing hit gives false, the object itself true.
    if (!hit || hit == &object) return hit == &object;
    const Ref<Object> taker = PointerRouter::Taker(hit, {PointerAction::Press, PointerAction::Click});
    // A hit below the object, such as a label on a button, counts as long as the press or click is
    // not taken by something that is itself below the object.
    return hit->IsBelow(object) && !(taker && taker->IsBelow(object));
}

void Puppeteer::Tap(Vec2 point) {
    Press(point);
    Release(point);
}

void Puppeteer::Drag(Vec2 from, Vec2 to) {
    constexpr int moves = 6;
    constexpr float rest = 0.4f;
    Press(from);
    // One frame for each move: from 0 to 60 the pointer passes 10, 20 and so on up to 60.
    for (int i = 1; i <= moves; ++i) MoveTo(Lerp(from, to, static_cast<float>(i) / moves));
    Wait(rest);
    Release(to);
}

void Puppeteer::Wheel(float notches) {
    window.Send({Kind::Wheel, {0, notches}});
    Step();
}

void Puppeteer::Pinch(float pixels) {
    constexpr int moves = 10;
    // The fingers are never less than 40 pixels apart. For 100 the gap grows from 40 to 140, for
    // -100 it shrinks from 140 to 40.
    const float closest = 40 + std::max(-pixels, 0.f);
    const auto send = [&](Kind kind, int move) {
        const Vec2 half{(closest + pixels * static_cast<float>(move) / moves) / 2, 0};
        window.Send({kind, window.Size() / 2 - half, 0});
        window.Send({kind, window.Size() / 2 + half, 1});
        // Both fingers are sent before the step, so they move in the same frame.
        Step();
    };
    send(Kind::PointerDown, 0);
    for (int move = 1; move <= moves; ++move) send(Kind::PointerMove, move);
    send(Kind::PointerUp, moves);
    Step();
}

void Puppeteer::PressKey(Key key) {
    // Down and up get a frame each, so the game sees the key held before it is let go.
    for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
        window.Send({.kind = kind, .key = key});
        Step();
    }
}

void Puppeteer::Resize(Vec2 size) {
    window.Resize(size);
    Step();
}

void Puppeteer::Focus(bool focused) {
    window.Send({focused ? Kind::FocusGained : Kind::FocusLost});
    Step();
}

void Puppeteer::Shot(const std::string& file) const {
    Running().Screenshot().SavePng(file);
}

void Puppeteer::SendPointer(Kind kind, Vec2 point) {
    window.Send({kind, point, touch ? 0 : mousePointer});
    Step();
}

} // namespace engine
