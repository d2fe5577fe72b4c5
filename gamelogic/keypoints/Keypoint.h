#pragma once

#include "core/Prelude.h"

#include <optional>

namespace fennow {

/// One stage of an element's animation.
struct Keypoint {
    /// For `scale` and `alpha`: leave it as it is.
    static constexpr float unchanged = -1;

    std::string ToString() const;

    /// In seconds. After the first keypoint, 0 marks a wait point.
    float deltaTime = 0;
    float scale = unchanged;
    float alpha = unchanged;
    /// Nothing for no move. On the first keypoint, (0, 0) keeps the element where it is.
    std::optional<Vec2> pos;
    /// The coordinate counts from the previous target.
    bool isDeltaDistanceX = false;
    bool isDeltaDistanceY = false;
    /// False for a wait of either kind.
    bool isFixed = false;
    /// The place among the keypoints that have a "time", from 1.
    int order = 0;
    /// Degrees anticlockwise: the angle itself on the first keypoint, a turn on any other.
    float rotate = 0;
    /// The picture below "Images/" that is switched to halfway.
    std::string image;
    /// "stop" ends the element's sound.
    std::string sound;
    bool isLoopSound = false;
    float soundVolume = 1;
};

} // namespace fennow
