#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// While enabled, what lies below its object is drawn and hit only inside the object's rectangle.
class Mask final : public Component {};

} // namespace engine
