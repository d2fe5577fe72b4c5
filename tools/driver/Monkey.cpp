#include "tools/driver/Monkey.h"

#include "tools/driver/Driver.h"

namespace fennow {
namespace {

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

class Antics {
public:
    explicit Antics(Driver& hands) : driver(hands), random(hands.options.seed) {}

    void DoOne() {
        // Each with its chances in a hundred.
        static constexpr std::array<std::pair<int, void (Antics::*)()>, 9> antics{{{52, &Antics::Tap},
                                                                                   {12, &Antics::Drag},
                                                                                   {6, &Antics::Flick},
                                                                                   {8, &Antics::PressKey},
                                                                                   {3, &Antics::Wheel},
                                                                                   {2, &Antics::Pinch},
                                                                                   {1, &Antics::Resize},
                                                                                   {1, &Antics::LookAway},
                                                                                   {15, &Antics::Rest}}};
        int draw = random.Int(0, 100);
        for (const auto& [chances, antic] : antics)
            if ((draw -= chances) < 0) return (this->*antic)();
    }

private:
    Vec2 Anywhere() { return Vec2{random.Float(0, 1), random.Float(0, 1)} * Screen().Size(); }

    Vec2 Somewhere() {
        std::vector<Vec2> points;
        if (random.Int(0, 2) == 0) CollectListeners(driver.Running().world.Roots(), points);
        return points.empty() ? Anywhere() : random.Pick(points);
    }

    void Tap() { driver.Tap(Somewhere()); }
    void Drag() {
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

    Driver& driver;
    Random random;
};

} // namespace

void Monkey(Driver& driver, int frames) {
    Antics antics(driver);
    const Vec2 size = Screen().Size();
    for (std::int64_t left = frames; left > 0;) {
        const std::uint64_t before = driver.Running().world.Clock().frame;
        antics.DoOne();
        left -= static_cast<std::int64_t>(driver.Running().world.Clock().frame - before);
        if (driver.Running().exitCode) driver.Restart();
    }
    driver.Resize(size);
}

} // namespace fennow
