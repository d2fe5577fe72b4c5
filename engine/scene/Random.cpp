#include "engine/scene/Random.h"

namespace engine {

int Random::Int(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Float(float min, float max) {
    constexpr int fractionBits = 24;
    const float fraction = static_cast<float>(Next() >> (64 - fractionBits)) / (1 << fractionBits);
    return min + (max - min) * fraction;
}

// A counter passed through a bit mixer. The standard's distributions differ between libraries, so they are not used.
std::uint64_t Random::Next() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

} // namespace engine
