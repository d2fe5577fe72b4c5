#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The opacity of the object's Group or, without one, of its Graphic. An object with neither is given a Group.
float& OpacityOf(Object& object);

} // namespace engine
