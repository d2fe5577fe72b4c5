#include "engine/ui/Graphic.h"

#include "engine/scene/Schema.h"

namespace engine {

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Field("color", &Graphic::color);
    schema.Field("takesHits", &Graphic::takesHits);
}

} // namespace engine
