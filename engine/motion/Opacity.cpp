/*
 * Finds the one number that fades an object, preferring its Group, and adds a Group if nothing
 * else can hold it.
 */
#include "engine/motion/Opacity.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Group.h"

namespace engine {

float& OpacityOf(Object& object) {
    if (auto* group = object.Peek<Group>()) return group->alpha;
    if (auto* graphic = object.Peek<Graphic>()) return graphic->color.a;
    return object.Add<Group>()->alpha;
}

} // namespace engine
