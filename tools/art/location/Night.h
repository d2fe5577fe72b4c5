#pragma once

#include "tools/art/image/Colour.h"
#include "tools/art/image/Rect.h"

#include <functional>

namespace art {

/// A colour of the finished picture as the night mode shows it, by the game's own moonlight.
Colour ByMoonlight(const Colour& colour);

/// How far around a thing NightContrast looks, in units of the picture, when the screen shows it at `scale`.
int NightReach(float scale);

/// How plainly a thing stands out of what lies around it at night, from 0 to 255 in lightness as the eye finds it on a
/// screen, where stray light flattens the darkest tones: the larger of two. Along its outline, the thing against its
/// neighbourhood just outside, averaged over the whole outline; and the thing as a whole, a lighter or darker patch,
/// against what lies close around it. Both are judged at the size at which the screen shows the picture, `scale`
/// pixels to a unit, so that detail too fine to see counts for nothing. `scene` is the whole picture as the player
/// sees it by day, and `isThing` tells the pixels of the thing that show. A thing that shows nowhere in `area` scores
/// 0.
float NightContrast(const std::function<Colour(int x, int y)>& scene, const std::function<bool(int x, int y)>& isThing,
                    const Rect& area, float scale);

} // namespace art
