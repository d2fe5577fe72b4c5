#pragma once

#include "engine/Puppeteer.h"
#include "engine/scene/Geometry.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace fennow {

/// A screen that the game must suit.
struct ScreenShape {
    const char* name;
    engine::Vec2 size;
    bool touch;
    float density;
};

/// The desktop window, a large monitor, a tablet of 4:3 and a wide phone.
inline auto EveryScreenShape() {
    return testing::Values(
        ScreenShape{"Desktop", {1280, 720}, false, 96}, ScreenShape{"Monitor", {1920, 1080}, false, 96},
        ScreenShape{"Tablet", {1024, 768}, true, 264}, ScreenShape{"Phone", {2400, 1080}, true, 420});
}

/// Sets the hands of a test to work a screen of that shape.
inline void UseShape(engine::Puppeteer& hands, const ScreenShape& shape) {
    hands.touch = shape.touch;
    hands.window = engine::ScriptedWindow(shape.size, shape.density);
}

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

inline std::string NameOfShape(const testing::TestParamInfo<ScreenShape>& shape) {
    return shape.param.name;
}

/// Two rectangles that share more than a hairline.
inline bool Overlap(const engine::Bounds& one, const engine::Bounds& other) {
    const engine::Bounds shared = one.Intersection(other);
    return shared.width >= 1 && shared.height >= 1;
}

} // namespace fennow
