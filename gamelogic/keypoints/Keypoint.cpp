/*
 * Writes a keypoint as one line of text, with the delta flags as 0 or 1.
 */
#include "gamelogic/keypoints/Keypoint.h"

#include "engine/assets/Strings.h"

#include <fmt/format.h>

namespace fennow {

std::string Keypoint::ToString() const {
    // A missing pos prints as three times -1.00. A given one has 0.00 as its third number, which
    // tells a real (-1, -1) from none.
    const Vec2 place = pos.value_or(Vec2{-1, -1});
    return fmt::format("deltaTime: {}; scale: {}; alpha:{}; pos: ({:.2f}, {:.2f}, {:.2f}); isDeltaDistanceX: {:d}; "
                       "isDeltaDistanceY: {:d}; isFixed: {}; order: {}; rotate: {}; image: {}; sound: {}; "
                       "isLoopSound: {}; soundVolume: {}",
                       deltaTime, scale, alpha, place.x, place.y, pos ? 0.f : -1.f, isDeltaDistanceX, isDeltaDistanceY,
                       BoolText(isFixed), order, rotate, image, sound, BoolText(isLoopSound), soundVolume);
}

} // namespace fennow
