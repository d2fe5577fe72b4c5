#pragma once

#include "engine/ui/Image.h"

#include <vector>

namespace fennow {

/// Fills the stars from the first on: 2.5 fills two of them and half of the third.
inline void FillStarRow(const std::vector<engine::Ref<engine::Image>>& row, float stars) {
    for (const auto& star : row) star->fill = engine::Clamp01(stars--);
}

} // namespace fennow
