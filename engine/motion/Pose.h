#pragma once

#include "engine/motion/Clip.h"

namespace engine {

/// What one track has done to its object so far, so that it can go on from there or be taken back.
class Pose final {
public:
    Pose(const Track& played, const Ref<Object>& ownObject);

    /// `time` is the share of the clip that is over.
    void Apply(float time);
    void Undo();

private:
    void Displace(Vec2 wantedOffset, float wantedRotation);
    void Scale(Vec2 factor);

    const Track* track;
    Ref<Object> object;
    Vec2 offset;
    float rotation = 0;
    Vec2 ownScale;
    std::optional<Vec2> writtenScale;
    float ownAlpha = 1;
    SpritePtr ownSprite;
};

} // namespace engine
