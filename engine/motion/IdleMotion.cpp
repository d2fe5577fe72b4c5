/*
 * Works out from the running time where the object should be displaced to, then adds only the
 * difference from what was applied before. Movement and rotation by other code therefore survive,
 * and applying an empty displacement on disabling takes back just this component's share.
 */
#include "engine/motion/IdleMotion.h"

#include "engine/Services.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Graphic.h"

#include <numbers>

namespace engine {

void IdleMotion::Describe(Schema<IdleMotion>& schema) {
    schema.Field("kind", &IdleMotion::kind);
    schema.Field("amount", &IdleMotion::amount);
    schema.Field("ambient", &IdleMotion::ambient);
    schema.Field("speed", &IdleMotion::speed);
}

void IdleMotion::OnCreate() {
    // Neighbours must not move in step, while two copies of one picture must.
    constexpr double spread = 0.37;
    // The place sets the starting time: a sum of 150 begins 55.5 seconds in, and equal places
    // begin alike.
    const Vec2 place = Rect().AnchorCenter() * 1000 + Rect().Position();
    time = std::abs(place.x + place.y) * spread;
}

void IdleMotion::OnAnimate() {
    time += (ambient ? ambientClock.Tick() : DeltaTime()) * speed;
    Apply(Wanted());
}

IdleMotion::Displacement IdleMotion::Wanted() const {
    const auto wave = [this](double period) {
        return amount * static_cast<float>(std::sin(2 * std::numbers::pi * time / period));
    };
    const Bounds box = Rect().LocalBounds();
    switch (kind) {
    case Kind::Sway: {
        const float degrees = 3 * wave(3.4);
        // Without this component's own share, or each frame's sway would feed into the next.
        const float atRest = Rect().Rotation() - applied.rotation;
        const Vec2 hook{box.Center().x, box.Max().y};
        // Where the hook lies from the pivot at a given rotation. Moving the object by the
        // difference between rest and sway holds the hook still.
        const auto hookAt = [&](float rotation) { return Matrix::Of({}, rotation, Rect().Scale()) * hook; };
        return {hookAt(atRest) - hookAt(atRest + degrees), degrees};
    }
    // One clockwise turn in 12 seconds at normal speed; the remainder keeps the angle small
    // however long it runs.
    case Kind::Spin: return {.rotation = static_cast<float>(std::fmod(-30 * time, 360))};
    case Kind::Bob: return {.offset = {0, std::min(box.height * 0.05f, 10.f) * wave(2.8)}};
    case Kind::Flicker:
        // The three waves add up to at most 0.16, so with an amount of 1 the opacity stays between
        // 0.68 and 1.
        return {.opacity = 1 - 0.16f * amount + 0.08f * wave(1.3) + 0.05f * wave(0.41) + 0.03f * wave(0.17)};
    case Kind::Drift: return {.offset = {std::min(box.width * 0.12f, 60.f) * wave(19), 4 * wave(7.3)}};
    }
    return {};
}

void IdleMotion::Apply(const Displacement& wanted) {
    Rect().Move(wanted.offset - applied.offset);
    Rect().SetRotation(Rect().Rotation() + (wanted.rotation - applied.rotation));
    // The tint leaves the colour's own opacity to whoever fades the object.
    if (const Ref<Graphic> graphic = Get<Graphic>(); graphic && wanted.opacity != applied.opacity)
        graphic->stateTint.a = wanted.opacity;
    applied = wanted;
}

} // namespace engine
