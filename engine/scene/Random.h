#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// The one source of chance: the same seed gives the same numbers on every machine.
class Random final {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// From `min` up to but not including `max`; `min` when there is no such number.
    int Int(int min, int max);
    float Float(float min, float max);

    /// Throws for an empty list.
    template <class T>
    const T& Pick(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(Int(0, static_cast<int>(list.size()))));
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

} // namespace engine
