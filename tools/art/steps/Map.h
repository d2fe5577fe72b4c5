#pragma once

#include "tools/art/steps/Build.h"

namespace art {

/// Derives the menu's lists of locations from the game map: the templates in Templates/Menu/Derived/, and each
/// location's round picture, Images/<name>/medallion. A location that is not drawn yet gets no button.
void AddMapFiles(Build& build);

} // namespace art
