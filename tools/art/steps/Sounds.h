#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// art/sound/x.score becomes Sounds/x.ogg.
void AddSounds(Build& build);

} // namespace art
