#pragma once

namespace fennow {

/// Where on an information bubble its arrow is; the bubble lies on the opposite side of its target.
enum class BubbleArrowPosition {
    centerBottom,
    centerTop,
    left,
    right,
    leftBottom,
    rightBottom,
    leftTop,
    rightTop,
    /// Whichever keeps the bubble on the screen.
    automatic
};

} // namespace fennow
