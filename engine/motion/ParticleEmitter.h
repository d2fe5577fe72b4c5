#pragma once

#include "engine/motion/AmbientClock.h"
#include "engine/motion/Clip.h"
#include "engine/platform/DrawList.h"
#include "engine/scene/Random.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Sparks, dust, steam and the like, born anywhere in its rectangle. They move, scale and fade with the object and take
/// its colour; disabling or hiding it removes them. A range is written "least most", or as one number.
class ParticleEmitter final : public Graphic {
public:
    static void Describe(Schema<ParticleEmitter>& schema);

    ParticleEmitter() { takesHits = false; }

    void Draw(const Painter& painter) override;
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    /// A soft round dot when unset.
    SpritePtr sprite;
    Material material = Material::Normal;
    /// The colours of the toned material; without them it shows plain grey.
    ToneRampPtr tones;
    /// While false no more are born at the rate, and the rest live out their lives.
    bool emitting = true;
    /// Particles in a second.
    float rate = 10;
    /// Particles at once, whenever the emitter comes to work.
    int burst = 0;
    /// It begins as if it had long been running.
    bool prewarm = false;
    /// Comes to rest while the player does nothing.
    bool ambient = false;
    /// Ranges: seconds, units in a second, units of width, and degrees in a second.
    Vec2 life{1, 1};
    Vec2 speed{50, 50};
    Vec2 size{16, 16};
    Vec2 spin;
    /// Degrees anticlockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 gravity;
    /// How far a particle meanders from its course, in units.
    float wander = 0;
    /// Factors over a particle's life.
    std::vector<Keyframe<float>> sizeOverLife;
    std::vector<Keyframe<float>> alphaOverLife{{0.f, 0}, {0.15f, 1}, {0.6f, 1}, {1.f, 0}};

private:
    struct Particle {
        Vec2 origin;
        Vec2 velocity;
        float age;
        float life;
        float size;
        float spin;
        float phase;
    };

    void OnCreate() override;
    void OnEnable() override { fresh = true; }
    void OnAnimate() override;
    void OnDisable() override { particles.clear(); }
    void Advance(float seconds);

    /// Its own, so that decoration does not change what the game draws from the common generator in every frame.
    Random dice{0};
    AmbientClock ambientClock;
    std::vector<Particle> particles;
    /// The fraction of a particle that the rate still owes.
    float owed = 0;
    bool fresh = true;
};

} // namespace engine
