#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// For each location Templates/Locations/<name> and its picture's template, and Scenes/<name> unless data/ has one.
void AddScenes(Build& build);

} // namespace art
