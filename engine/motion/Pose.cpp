/*
 * Applies one track to one object and remembers enough to take it back. Offset and rotation are
 * added as differences, scale multiplies the object's own, while opacity and sprite are
 * overwritten and restored from copies taken in the constructor. Animator constructs all poses of
 * a clip before applying the first, so these copies show the object untouched by that clip.
 */
#include "engine/motion/Pose.h"

#include "engine/motion/Opacity.h"
#include "engine/ui/Image.h"

namespace engine {

Pose::Pose(const Track& played, const Ref<Object>& ownObject)
    : track(&played), object(played.target ? played.target : ownObject) {
    if (!track->alpha.empty()) ownAlpha = OpacityOf(*object);
    // A track with sprites needs an Image on its object.
    if (!track->sprites.empty()) ownSprite = object->Get<Image>()->sprite;
}

void Pose::Apply(float time) {
    if (!object) return;
    Displace(Sample(track->offset, time, track->ease, Vec2{}), Sample(track->rotation, time, track->ease, 0.f));
    if (!track->scale.empty()) Scale(Sample(track->scale, time, track->ease, Vec2{}));
    if (!track->alpha.empty()) OpacityOf(*object) = Sample(track->alpha, time, track->ease, 0.f);
    if (const std::size_t count = track->sprites.size(); count > 0) {
        // With three sprites, 0.5 gives index 1; at 1 the product is 3, hence the limit to the
        // last one.
        const auto index = static_cast<std::size_t>(Clamp01(time) * static_cast<float>(count));
        object->Get<Image>()->sprite = track->sprites[std::min(index, count - 1)];
    }
}

void Pose::Undo() {
    if (!object) return;
    Displace({}, 0);
    if (!track->scale.empty()) Scale({1, 1});
    if (!track->alpha.empty()) OpacityOf(*object) = ownAlpha;
    if (!track->sprites.empty()) object->Get<Image>()->sprite = ownSprite;
}

void Pose::Displace(Vec2 wantedOffset, float wantedRotation) {
    Rectangle& rect = object->Rect();
    // The exchange stores the new offset and yields the old: going from 20 to 30 moves by 10.
    rect.Move(wantedOffset - std::exchange(offset, wantedOffset));
    rect.SetRotation(rect.Rotation() + (wantedRotation - std::exchange(rotation, wantedRotation)));
}

// The unset `writtenScale` of a new pose equals no scale, so the first call records the object's
// own. Because that is kept rather than divided out, even a factor of 0 can be undone.
void Pose::Scale(Vec2 factor) {
    Rectangle& rect = object->Rect();
    // A scale that someone else has set in the meantime is the object's own from now on.
    if (writtenScale != rect.Scale()) ownScale = rect.Scale();
    rect.SetScale(ownScale * factor);
    // Read back from the rectangle, so that the next comparison is with what it really holds.
    writtenScale = rect.Scale();
}

} // namespace engine
