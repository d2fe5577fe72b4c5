#include "engine/ui/Group.h"

#include "engine/scene/Schema.h"

namespace engine {

void Group::Describe(Schema<Group>& schema) {
    schema.Field("alpha", &Group::alpha);
    schema.Field("interactable", &Group::interactable);
    schema.Field("takesHits", &Group::takesHits);
    schema.Field("ignoreParents", &Group::ignoreParents);
}

bool Group::AllowsUse(const Object& object) {
    const Group* group = object.Peek<Group>();
    if (group && group->IsEnabled() && (!group->interactable || group->ignoreParents)) return group->interactable;
    return !object.Parent() || AllowsUse(*object.Parent());
}

} // namespace engine
