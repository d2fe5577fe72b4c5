#pragma once

#include "engine/motion/AmbientClock.h"
#include "engine/scene/Component.h"

namespace engine {

/// A small endless motion for scenery: `<IdleMotion kind="Sway"/>`. It comes on top of whatever else moves, turns or
/// fades the object, and is taken back when the component is disabled.
class IdleMotion final : public Component {
public:
    /// A swaying object hangs from the middle of its top edge, whatever its pivot.
    enum class Kind { Sway, Spin, Bob, Flicker, Drift };

    static void Describe(Schema<IdleMotion>& schema);

    Kind kind = Kind::Sway;
    /// Factors on the usual reach and pace.
    float amount = 1;
    float speed = 1;
    /// Comes to rest while the player does nothing.
    bool ambient = false;

private:
    struct Displacement {
        Vec2 offset{};
        float rotation = 0;
        float opacity = 1;
    };

    void OnCreate() override;
    void OnAnimate() override;
    void OnDisable() override { Apply({}); }
    Displacement Wanted() const;
    void Apply(const Displacement& wanted);

    AmbientClock ambientClock;
    double time = 0;
    Displacement applied;
};

constexpr std::array<std::string_view, 5> EnumNames(IdleMotion::Kind) {
    return {"Sway", "Spin", "Bob", "Flicker", "Drift"};
}

} // namespace engine
