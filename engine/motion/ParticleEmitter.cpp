/*
 * Keeps for each particle only its values at birth and its age. Advance ages them, drops the spent
 * ones and has Emit create those that the rate calls for; Draw then computes place, turn, size and
 * opacity afresh from the age. Enabling sets `fresh`, so that the next animated frame does the
 * prewarming and the burst before its ordinary step.
 */
#include "engine/motion/ParticleEmitter.h"

#include "engine/Services.h"
#include "engine/assets/Numbers.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Painter.h"

#include <limits>

namespace engine {
namespace {

constexpr std::size_t mostParticles = 1000;

SpritePtr MakeSoftDot() {
    constexpr int width = 32;
    constexpr float radius = width / 2.f;
    Pixels dot(width, width);
    for (int y = 0; y < width; ++y) {
        for (int x = 0; x < width; ++x) {
            // Measured from the middle of the pixel, which keeps the dot symmetrical.
            const Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float inside = Clamp01(1 - Distance(centre, {radius, radius}) / radius);
            dot.Set(x, y, Color{}.WithAlpha(Eased(Ease::InOut, inside)));
        }
    }
    return MakeSprite(std::make_shared<Texture>("dot", std::move(dot)));
}

} // namespace

void ParticleEmitter::Describe(Schema<ParticleEmitter>& schema) {
    schema.Inherit<Graphic>();
    schema.Field("sprite", &ParticleEmitter::sprite);
    schema.Field("material", &ParticleEmitter::material);
    schema.Field("emitting", &ParticleEmitter::emitting);
    schema.Field("rate", &ParticleEmitter::rate);
    schema.Field("burst", &ParticleEmitter::burst);
    schema.Field("prewarm", &ParticleEmitter::prewarm);
    schema.Field("life", &ParticleEmitter::life);
    schema.Field("ambient", &ParticleEmitter::ambient);
    schema.Field("speed", &ParticleEmitter::speed);
    schema.Field("size", &ParticleEmitter::size);
    schema.Field("spin", &ParticleEmitter::spin);
    schema.Field("direction", &ParticleEmitter::direction);
    schema.Field("spread", &ParticleEmitter::spread);
    schema.Field("gravity", &ParticleEmitter::gravity);
    schema.Field("wander", &ParticleEmitter::wander);
    schema.Field("sizeOverLife", &ParticleEmitter::sizeOverLife);
    schema.Field("alphaOverLife", &ParticleEmitter::alphaOverLife);
    schema.Handler("Emit", &ParticleEmitter::Emit);
}

void ParticleEmitter::Draw(const Painter& painter) {
    // Made at the first drawing and shared by all emitters.
    static const SpritePtr softDot = MakeSoftDot();
    const Sprite& shape = sprite ? *sprite : *softDot;
    // Half the sprite's size at a width of one unit: 64 by 32 pixels give 0.5 by 0.25. A
    // particle's size is thus its width, and the height follows the picture.
    const Vec2 halfUnit = shape.Size() / (2 * shape.Size().x);
    for (const Particle& particle : particles) {
        const float age = particle.age;
        const float spent = age / particle.life;
        const Vec2 meander{std::sin(age * 1.3f + particle.phase), std::sin(age * 0.9f + 2 * particle.phase)};
        // Computed from the birth values rather than step by step, so the frame rate does not
        // alter the path. A change of `gravity` or `wander` shifts living particles at once.
        const Vec2 place = particle.origin + particle.velocity * age + gravity * (age * age / 2) + meander * wander;
        const Vec2 half = halfUnit * (particle.size * Sample(sizeOverLife, spent, Ease::Linear, 1.f));
        const float alpha = color.a * Sample(alphaOverLife, spent, Ease::Linear, 1.f);
        Painter turned = painter;
        // The phase also gives a spinning particle its starting angle: at 90 degrees a second, a
        // phase of 2 starts it at 180.
        turned.toWorld = painter.toWorld * Matrix::Of(place, particle.spin * (age + particle.phase), {1, 1});
        turned.Draw(Bounds::Between(-half, half), shape.texture, shape.region, color.WithAlpha(alpha), material, tones);
    }
}

void ParticleEmitter::Emit(int count) {
    const auto within = [this](Vec2 range) { return dice.Float(range.x, range.y); };
    const Bounds area = Rect().LocalBounds();
    // Whatever exceeds the limit is dropped, not kept for later.
    for (; count > 0 && particles.size() < mostParticles; --count) {
        // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
        const float angle = Radians(direction + dice.Float(-spread, spread) / 2);
        // The least life of 0.01 seconds keeps Draw from dividing by zero.
        particles.push_back({.origin = {within({area.x, area.Max().x}), within({area.y, area.Max().y})},
                             .velocity = Vec2{std::cos(angle), std::sin(angle)} * within(speed),
                             .age = 0,
                             .life = std::max(within(life), 0.01f),
                             .size = within(size),
                             .spin = within(spin),
                             .phase = within({0, Radians(360)})});
    }
}

void ParticleEmitter::OnCreate() {
    // Takes a single number from the common generator as the seed.
    dice = Random(static_cast<std::uint64_t>(Dice().Int(0, std::numeric_limits<int>::max())));
}

void ParticleEmitter::OnAnimate() {
    if (std::exchange(fresh, false)) {
        constexpr int warmingSteps = 40;
        // The steps add up to the longest life, so the ages are spread as in a steady stream. A
        // life of 2 seconds makes steps of 0.05.
        for (int i = 0; prewarm && i < warmingSteps; ++i) Advance(life.y / warmingSteps);
        Emit(burst);
    }
    Advance(ambient ? ambientClock.Tick() : DeltaTime());
}

void ParticleEmitter::Advance(float seconds) {
    // Ageing comes before birth, so new particles start at age 0, and those left have not used up
    // their life when drawn.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!emitting) return;
    // The whole part is born now and the fraction carried over: a rate of 10 over 0.25 seconds
    // owes 2.5, so two are born and 0.5 stays.
    owed += rate * seconds;
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
}

} // namespace engine
