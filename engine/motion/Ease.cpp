/*
 * Maps time to progress with polynomials that run from 0 to 1.
 */
#include "engine/motion/Ease.h"

namespace engine {

float Eased(Ease ease, float t) {
    constexpr float overshoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
    case Ease::Linear: break;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    case Ease::InOut: return t * t * (3 - 2 * t);
    // Passes 1 on the way: t = 0.5 gives 1.0875.
    case Ease::OutBack: return 1 - left * left * ((overshoot + 1) * left - overshoot);
    }
    return t;
}

} // namespace engine
