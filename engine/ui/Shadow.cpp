/*
 * Draws the graphic once more through a painter derived from the offset and color, which gives the
 * shadow its outline.
 */
#include "engine/ui/Shadow.h"

#include "engine/scene/Schema.h"
#include "engine/ui/Painter.h"

namespace engine {

void Shadow::Describe(Schema<Shadow>& schema) {
    schema.Field("color", &Shadow::color);
    schema.Field("offset", &Shadow::offset);
}

void Shadow::DrawBehind(Graphic& graphic, const Painter& painter) {
    graphic.Draw(painter.Echo(offset, color));
}

} // namespace engine
