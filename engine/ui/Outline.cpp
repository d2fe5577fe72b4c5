/*
 * Draws the graphic's silhouette eight times, shifted by the width in steps of 45 degrees: with
 * width 2 the second copy moves by about (1.41, 1.41).
 */
#include "engine/ui/Outline.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Painter.h"

namespace engine {

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("color", &Outline::color);
    schema.Field("width", &Outline::width);
}

void Outline::DrawBehind(Graphic& graphic, const Painter& painter) {
    constexpr int directions = 8;
    for (int i = 0; i < directions; ++i) {
        const float angle = Radians(360.f * static_cast<float>(i) / directions);
        graphic.Draw(painter.Echo(Vec2{std::cos(angle), std::sin(angle)} * width, color));
    }
}

} // namespace engine
