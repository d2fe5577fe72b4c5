#pragma once

#include "engine/platform/DrawList.h"
#include "engine/scene/Object.h"

// The two walks over everything that is shown: for drawing it, and for finding what lies under a point.
namespace engine {

class Camera;

/// Appends all that is shown, or all that one camera sees.
void Compose(const World& world, DrawList& picture, const Camera* only = nullptr);

/// The object of the topmost graphic that takes a hit at this point of the screen.
Ref<Object> HitTest(const World& world, Vec2 point);

} // namespace engine
