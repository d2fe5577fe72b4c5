#pragma once

namespace engine {

class ComponentTypes;

/// Lists the engine's own components for scene files.
void AddToolkitComponents(ComponentTypes& types);

} // namespace engine
