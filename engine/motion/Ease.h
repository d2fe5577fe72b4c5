#pragma once

#include <array>
#include <string_view>

namespace engine {

/// How a motion gathers and loses speed. `OutBack` overshoots a little.
enum class Ease { Linear, In, Out, InOut, OutBack };

constexpr std::array<std::string_view, 5> EnumNames(Ease) {
    return {"Linear", "In", "Out", "InOut", "OutBack"};
}

/// The share of the way that is done after the share `t` of the time.
float Eased(Ease ease, float t);

} // namespace engine
