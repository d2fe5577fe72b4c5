#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Fades and switches its object together with everything below it.
class Group final : public Component {
public:
    static void Describe(Schema<Group>& schema);

    /// Whether no group on the object or above it forbids the use of widgets.
    static bool AllowsUse(const Object& object);

    float alpha = 1;
    bool interactable = true;
    bool takesHits = true;
    /// The groups above this one do not count.
    bool ignoreParents = false;
};

} // namespace engine
