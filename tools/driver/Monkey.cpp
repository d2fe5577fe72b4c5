/*
 * Plays at random until a budget of frames is used up. Each turn draws one antic from a weighted
 * table and carries it out through the driver, as pointer, keys, window changes, waiting or moves
 * of the bot. The frame clock tells what the antic cost. All chance comes from one generator, so
 * the order of the draws is part of what makes a run repeatable.
 */
#include "tools/driver/Monkey.h"

#include "engine/ui/Compositor.h"
#include "tools/driver/bot/Bot.h"
#include "tools/driver/bot/Journey.h"

namespace fennow {
namespace {

using Kind = InputEvent::Kind;

std::uint64_t Frame(const Driver& driver) {
    return driver.Running().world.Clock().frame;
}

// Gathers the points where a tap would really reach a listener: the center must lie on the screen,
// and the topmost hit there must be the object itself or something below it. A button covered by a
// dialog is left out that way.
void CollectListeners(const std::vector<std::unique_ptr<Object>>& objects, std::vector<Vec2>& points) {
    const Bounds screen = Bounds::Between({}, Screen().Size());
    for (const auto& object : objects) {
        if (!object->IsActive()) continue;
        const Vec2 center = object->Rect().WorldBounds().Center();
        if (object->Peek<PointerListener>() && screen.Contains(center)) {
            const Ref<Object> hit = Pointers().ObjectAt(center);
            if (hit && (hit == object.get() || hit->IsBelow(*object))) points.push_back(center);
        }
        CollectListeners(object->OwnedChildren(), points);
    }
}

// Holds the generator and the table of antics for one run, and acts on a driver that it does not
// own.
class Antics {
public:
    // The frame is mixed into the seed, so a second run in the same game does not repeat the
    // first, while the same seed at the same frame does.
    explicit Antics(Driver& hands) : driver(hands), random(hands.options.seed + Frame(hands) * 1'000'003) {}

    void DoOne() {
        // Each with its chances in a thousand.
        static constexpr std::pair<int, void (Antics::*)()> antics[] = {
            {330, &Antics::Tap},  {50, &Antics::Drum},  {30, &Antics::TapTwoAtOnce}, {20, &Antics::Hold},
            {60, &Antics::Drag},  {40, &Antics::Flick}, {90, &Antics::PressKey},     {10, &Antics::TiltStick},
            {20, &Antics::Wheel}, {15, &Antics::Pinch}, {10, &Antics::Resize},       {10, &Antics::LookAway},
            {140, &Antics::Rest}, {5, &Antics::Ponder}, {30, &Antics::Look},         {140, &Antics::PlayWell}};
        // The chances add up to 1000, so each draw from 0 to 999 finds its antic. A draw of 400
        // passes Tap (400 - 330 = 70) and Drum (70 - 50 = 20), and ends at TapTwoAtOnce, as 20 <
        // 30. A changed chance has to be made up for elsewhere in the table.
        int draw = random.Int(0, 1000);
        for (const auto& [chances, antic] : antics) {
            if (draw < chances) return (this->*antic)();
            draw -= chances;
        }
    }

private:
    // Braces are evaluated from left to right, so x always takes the first draw.
    Vec2 Anywhere() { return Vec2{random.Float(0, 1), random.Float(0, 1)} * Screen().Size(); }

    Vec2 Somewhere() {
        std::vector<Vec2> points;
        if (random.Int(0, 2) == 0) CollectListeners(driver.Running().world.Roots(), points);
        return points.empty() ? Anywhere() : random.Pick(points);
    }

    void Tap() { driver.Tap(Somewhere()); }
    void Drum() {
        const Vec2 point = Somewhere();
        for (int taps = random.Int(2, 6); taps > 0; --taps) driver.Tap(point);
    }
    /// Two fingers, or two clicks within one slow frame.
    void TapTwoAtOnce() {
        for (const int finger : {0, 1}) {
            const Vec2 point = Somewhere();
            // All four events go out before the one Step below, so the game meets them in the same
            // frame.
            for (const Kind kind : {Kind::PointerDown, Kind::PointerUp})
                driver.window.Send({kind, point, driver.touch ? finger : mousePointer});
        }
        driver.Step();
    }
    /// Something else happens in the middle of a press or a drag.
    void Hold() {
        driver.Press(Somewhere());
        const Vec2 end = Somewhere();
        if (random.Int(0, 2) == 0) driver.MoveTo(end);
        const std::vector interruptions{&Antics::PressKey, &Antics::Resize, &Antics::LookAway, &Antics::Rest};
        (this->*random.Pick(interruptions))();
        driver.Release(end);
    }
    void Drag() {
        // Drawn in a statement of its own: the order in which function arguments are evaluated is
        // unspecified, and two draws in one call could swap between compilers.
        const Vec2 from = Somewhere();
        driver.Drag(from, Somewhere());
    }
    void Flick() {
        driver.Press(Somewhere());
        driver.MoveTo(Anywhere());
        driver.Release(Anywhere());
    }
    void PressKey() {
        // Twenty presses of Delete wipe the save, as they are meant to.
        const auto key = static_cast<Key>(random.Int(0, static_cast<int>(Key::Count)));
        if (key != Key::Delete) driver.PressKey(key);
    }
    void TiltStick() {
        driver.window.Send({Kind::Stick, {random.Float(-1, 1), random.Float(-1, 1)}});
        Rest();
        driver.window.Send({Kind::Stick});
    }
    void Wheel() { driver.Wheel(random.Float(-5, 5)); }
    void Pinch() { driver.Pinch(random.Float(-300, 300)); }
    void Resize() {
        const std::vector<Vec2> sizes{{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}, {480, 320}, {700, 1000}};
        driver.Resize(random.Pick(sizes));
    }
    void LookAway() {
        driver.Focus(false);
        Rest();
        driver.Focus(true);
    }
    void Rest() { driver.Step(random.Int(1, 40)); }
    void Ponder() { driver.Wait(random.Float(1, 6)); }
    /// Without a display nothing else would run the drawing code.
    void Look() {
        DrawList picture;
        Compose(driver.Running().world, picture);
        driver.Step();
    }
    /// Chance alone never wins a level.
    void PlayWell() {
        try {
            for (int moves = random.Int(1, 4); moves > 0; --moves) bot::MakeMove(driver);
        } catch (const std::runtime_error&) {
            // The bot was put off by what the monkey had set going; faults of the game are in the log.
        }
        driver.Step();
    }

    Driver& driver;
    Random random;
};

} // namespace

void Monkey(Driver& driver, int frames) {
    Antics antics(driver);
    const Vec2 size = Screen().Size();
    for (std::int64_t left = frames; left > 0;) {
        const std::uint64_t before = Frame(driver);
        antics.DoOne();
        // Taken before a restart, which may set the clock back. A long antic may overshoot: with
        // 10 frames left, a rest of 25 gives -15 and ends the loop.
        left -= static_cast<std::int64_t>(Frame(driver) - before);
        // An antic may have quit the game, and the next one needs a running game.
        if (driver.Running().exitCode) driver.Restart();
    }
    // Undoes what the Resize antic has left behind.
    driver.Resize(size);
}

} // namespace fennow
