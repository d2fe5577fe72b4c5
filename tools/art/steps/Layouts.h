#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// Writes each of `build.locations` as Images/<name>/layout.xml, and warns of unfair hiding in those that changed.
/// Other files that follow from the layouts are made the same way, by a step of their own in BuildResources.
void AddLayoutFiles(Build& build);

} // namespace art
