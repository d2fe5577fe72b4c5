#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A drop shadow of the graphic beside it.
class Shadow final : public GraphicEffect {
public:
    static void Describe(Schema<Shadow>& schema);

    void DrawBehind(Graphic& graphic, const Painter& painter) override;

    Color color{0, 0, 0, 0.5f};
    Vec2 offset{1, -1};
};

} // namespace engine
