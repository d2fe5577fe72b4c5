#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// A rim around the shape of the graphic beside it.
class Outline final : public GraphicEffect {
public:
    static void Describe(Schema<Outline>& schema);

    void DrawBehind(Graphic& graphic, const Painter& painter) override;

    Color color{0, 0, 0, 1};
    float width = 1;
};

} // namespace engine
